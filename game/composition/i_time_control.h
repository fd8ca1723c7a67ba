#pragma once
// The time control service: slows the game to a near stop while a pop-up is open and
// restores it afterwards, and keeps the level and stage timers.
#include <memory>

#include "engine/core/event.h"

namespace game {

class LevelTimer;
class StageTimer;

class ITimeControl {
 public:
  virtual ~ITimeControl() = default;

  // Eases the time scale from 1 down to 0.07 over one real second.
  virtual void FreezeTime() = 0;
  // Stops a freeze where it is and eases the time scale from 0.07 back to 1 in 0.1 s.
  virtual void UnfreezeTime() = 0;
  // Time scale 0 at once.
  virtual void FreezeTimeStatic() = 0;
  // Stops a freeze and sets the time scale to 1 at once.
  virtual void UnfreezeTimeStatic() = 0;
  // The current timers. A reset replaces them by new ones; whoever still holds an old
  // one keeps it, with its value, and it goes away with the last holder.
  virtual std::shared_ptr<LevelTimer> GetTimeFromStart() = 0;
  virtual std::shared_ptr<StageTimer> GetStageTimeFromStart() = 0;
  virtual void ResetAllTimers() = 0;
  virtual void ResetStageTimer() = 0;
  virtual void ResetLevelTimer() = 0;

  engine::Event<> timeFreezed;    // the freeze reached 0.07
  engine::Event<> timeUnfreezed;  // the unfreeze reached 1
};

}  // namespace game
