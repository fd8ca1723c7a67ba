#pragma once
// First-order exponential smoother: s' = (1 - a) * s + a * value. The first sample
// passes through unchanged.
namespace game {

class LowPassFilter {
 public:
  // An unset filter (alpha 0) to be replaced by a configured one.
  LowPassFilter() = default;
  LowPassFilter(float alpha, float initval = 0.0f);

  // Accepts alpha in (0, 1]; otherwise logs an error and keeps the old alpha.
  void setAlpha(float alpha);
  float Filter(float value);
  float filterWithAlpha(float value, float alpha);
  bool hasLastRawValue() const { return initialized; }
  float lastRawValue() const { return y; }

  float y = 0;   // last raw value
  float a = 0;   // smoothing factor
  float s = 0;   // last filtered value
  bool initialized = false;
};

}  // namespace game
