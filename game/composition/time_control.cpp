/*
 * Changes the world's time scale, either at once or through two prepared tweens, and counts level
 * and stage time. The tweens and the static calls all write the same scale through SetTimeScale,
 * and update reads frame time already affected by it.
 */
#include "game/composition/time_control.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweener.h"

namespace game {

TimeControl::TimeControl() : _levelTimer(std::make_shared<LevelTimer>()), _stageTimer(std::make_shared<StageTimer>()) {}

TimeControl::~TimeControl() = default;

void TimeControl::RegisterTypes() {
  engine::registerCoreTypes();
  // Base types go in before the types that name them: LevelTimer before StageTimer.
  auto& registry = engine::TypeRegistry::global();
  registry.add<LevelTimer>("LevelTimer");
  registry.add<StageTimer, LevelTimer>("StageTimer");
  registry.add<TimeControl, engine::Component>("TimeControl");
}

void TimeControl::onCreate() {
  engine::Tweener& tweener = engine::installTweens(world());
  auto setScale = [this](float scale) { SetTimeScale(scale); };
  freezeTimeTweener = tweener.fromTo<float>(setScale, 1.0f, kFrozenScale, kFreezeSeconds)
                          .setEase(engine::Ease::OutQuint)
                          .setPhase(engine::TweenPhase::LateUpdate)
                          .setUnscaled()
                          .setKeepAfterCompletion()
                          .onComplete([this] { timeFreezed.raise(); });
  freezeTimeTweener.pause();
  unfreezeTimeTweener = tweener.fromTo<float>(setScale, kFrozenScale, 1.0f, kUnfreezeSeconds)
                            .setEase(engine::Ease::OutQuint)
                            .setPhase(engine::TweenPhase::LateUpdate)
                            .setUnscaled()
                            .setKeepAfterCompletion()
                            .onComplete([this] { timeUnfreezed.raise(); });
  unfreezeTimeTweener.pause();
}

// Both tweens call back into this object, so they must not outlive it.
void TimeControl::onDestroy() {
  freezeTimeTweener.kill();
  unfreezeTimeTweener.kill();
}

void TimeControl::update() {
  const float dt = world().time().deltaTime();
  _levelTimer->SetTimer(_levelTimer->Timer() + dt);
  _stageTimer->SetTimer(_stageTimer->Timer() + dt);
}

void TimeControl::SetTimeScale(float scale) { world().time().setTimeScale(scale); }

void TimeControl::FreezeTime() { freezeTimeTweener.restart(); }

void TimeControl::UnfreezeTime() {
  // Stops the freeze tween first, or both would write the scale in the same frame.
  freezeTimeTweener.pause();
  unfreezeTimeTweener.restart();
}

void TimeControl::FreezeTimeStatic() { SetTimeScale(0.0f); }

void TimeControl::UnfreezeTimeStatic() {
  freezeTimeTweener.pause();
  SetTimeScale(1.0f);
}

void TimeControl::ResetAllTimers() {
  ResetLevelTimer();
  ResetStageTimer();
}

// Replaces the timer instead of zeroing it: a pointer fetched earlier stops growing, so callers
// must fetch again.
void TimeControl::ResetLevelTimer() { _levelTimer = std::make_shared<LevelTimer>(); }

void TimeControl::ResetStageTimer() { _stageTimer = std::make_shared<StageTimer>(); }

engine::Routine TimeControl::ScaleTime(float start, float end, float time) {
  engine::Time& clock = world().time();
  double realTime = clock.realtimeSinceStartup();
  float elapsed = 0;
  // With a time of 0 or less the loop is skipped and the end scale is set at once, so the division
  // never sees zero.
  while (elapsed < time) {
    // From 1 to 0 over 2 seconds, 0.5 seconds elapsed gives 0.75.
    clock.setTimeScale(engine::lerp(start, end, elapsed / time));
    elapsed += static_cast<float>(clock.realtimeSinceStartup() - realTime);
    realTime = clock.realtimeSinceStartup();
    co_await engine::nextFrame();
  }
  // The loop leaves before the ratio reaches 1, so the exact end value is set here.
  clock.setTimeScale(end);
}

}  // namespace game
