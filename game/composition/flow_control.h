#pragma once
// The flow between the menu and the levels: fixed orders of scene loads, level start
// and finish reports, the failure count, interstitials before some transitions, and
// the loading events. One request runs at a time; others are ignored while busy.
//
// A scene load that fails (a level asset naming a scene that is not in the build, a
// malformed scene) writes "FlowControl: cannot load scene '<name>': <why>" and takes the
// player back to the menu, so the loading screen never stays up without a message.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "game/composition/i_flow_control.h"

namespace game {

class IGameDataControl;
class ITimeControl;
class AnalyticsController;
class AdController;

class FlowControl : public engine::Component, public IFlowControl {
 public:
  std::string mainMenuScene = "MainMenu";
  std::string combatScene = "CombatScene";
  std::string inGameGUIScene = "InGameGUI";
  std::string loadingScene = "LoadingScene";
  std::string levelToLoad = "Level1";
  std::string GUISceneToLoad = "InGameGUI";

  IGameDataControl* _gameDataControl = nullptr;
  ITimeControl* _timeControl = nullptr;
  AnalyticsController* _analyticsController = nullptr;
  AdController* _adController = nullptr;

  bool gameRunProcess = false;

  void onStart() override;

  void RunGameStartProcess() override;
  void RunGameOverProcess() override;
  void RunRestartGame(const LevelTimer& timeStamp) override;
  void RunNextGameStartProcess() override;
  void RunSkipGameStartProcess() override;

  static void describe(engine::TypeBuilder<FlowControl>& t);

 private:
  engine::Routine StartRoutine();
  engine::Routine NextLevelRoutine();
  engine::Routine RestartRoutine();
  engine::Routine MenuRoutine();
  // Loads a scene and waits for it; false (after taking the player to the menu) when
  // the load failed.
  engine::Routine LoadAndWait(std::string scene, engine::LoadSceneMode mode, bool holdActivation, bool* ok);
  engine::Routine BackToMenuAfterFailure();
  // The common tail of the next-level and restart routines: wait for the combat scene
  // (loaded with the loading scene as the only one), then the interface and the level.
  engine::Routine LevelScenesAfterCombat(std::shared_ptr<engine::AsyncOperation> loading,
                                         std::shared_ptr<engine::AsyncOperation> combat, bool reportBeforeInterface,
                                         bool* ok);
  std::string LevelSceneName() const;
  void ReportLevelStart();
  void Begin(engine::Routine routine);
  // Runs the first step of a flow process unless one is running; when the step throws,
  // the flow is released again and the error logged.
  void Guarded(const char* process, const std::function<void()>& step);
};

}  // namespace game
