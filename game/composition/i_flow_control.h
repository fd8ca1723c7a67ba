#pragma once
// Moves the player between the menu and the levels.
#include "engine/core/event.h"

namespace game {

class LevelTimer;

class IFlowControl {
 public:
  virtual ~IFlowControl() = default;
  engine::Event<> StartLoading;
  engine::Event<> FinishLoading;

  virtual void RunGameStartProcess() = 0;
  virtual void RunGameOverProcess() = 0;
  virtual void RunRestartGame(const LevelTimer& timeStamp) = 0;
  virtual void RunNextGameStartProcess() = 0;
  virtual void RunSkipGameStartProcess() = 0;
};

}  // namespace game
