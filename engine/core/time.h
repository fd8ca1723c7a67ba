#pragma once
// Frame time and clocks. `deltaTime()` is the scaled time of the current phase: inside
// a physics step it is the fixed step. The time scale may be any value >= 0; at 0 no
// physics steps run and scaled waits stand still, while unscaled time goes on.
#include <cstdint>

namespace engine {

class Time {
 public:
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float timeScale() const { return timeScale_; }
  // Scaled clock since start (inside a physics step: the time of that step).
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  // Real seconds since start-up; in headless runs it follows the fixed frame time so
  // that a replay is the same run.
  double realtimeSinceStartup() const { return unscaledTime_; }
  uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  int targetFrameRate() const { return targetFrameRate_; }

  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
  void setMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  friend class World;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = 0.01f;
  float timeScale_ = 1;
  float maximumDeltaTime_ = 0.3333333f;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  int targetFrameRate_ = -1;
};

}  // namespace engine
