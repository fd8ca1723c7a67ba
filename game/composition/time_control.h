#pragma once
// The project-wide time control (ITimeControl). Its two tweens are built once when it
// is created and kept: paused, restarted by FreezeTime and UnfreezeTime, never
// discarded. Both run in real time in the late-update phase with the OutQuint curve.
// The level and stage timers grow by the scaled frame time each frame, so they stand
// still while the time scale is 0 and run slow while it is 0.07.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "game/composition/i_time_control.h"
#include "game/composition/level_timer.h"
#include "game/composition/stage_timer.h"

namespace game {

class TimeControl : public engine::Component, public ITimeControl {
 public:
  static constexpr float kFrozenScale = 0.07f;
  static constexpr float kFreezeSeconds = 1.0f;
  static constexpr float kUnfreezeSeconds = 0.1f;

  TimeControl();
  ~TimeControl() override;

  // Registers LevelTimer, StageTimer and TimeControl by name (after the core types).
  static void RegisterTypes();

  void onCreate() override;
  void update() override;
  void onDestroy() override;

  void FreezeTime() override;
  void UnfreezeTime() override;
  void FreezeTimeStatic() override;
  void UnfreezeTimeStatic() override;
  std::shared_ptr<LevelTimer> GetTimeFromStart() override { return _levelTimer; }
  std::shared_ptr<StageTimer> GetStageTimeFromStart() override { return _stageTimer; }
  void ResetAllTimers() override;
  void ResetStageTimer() override;
  void ResetLevelTimer() override;

  // Moves the time scale linearly from `start` to `end` over `time` real seconds, then
  // sets `end`. Start it with startRoutine(ScaleTime(...)).
  engine::Routine ScaleTime(float start, float end, float time);

  engine::Tween freezeTimeTweener;
  engine::Tween unfreezeTimeTweener;

 private:
  void SetTimeScale(float scale);

  // A reset lets go of the old timers: they live on only with whoever holds them.
  std::shared_ptr<LevelTimer> _levelTimer;
  std::shared_ptr<StageTimer> _stageTimer;
};

}  // namespace game
