#include "game/util/one_euro_filter.h"

#include <cmath>

namespace game {
namespace {
// 2 pi as the filter has always computed it (single precision).
constexpr float kTwoPi = 6.2831855f;
}  // namespace

OneEuroFilter<float>::OneEuroFilter(float freq_, float mincutoff_, float beta_, float dcutoff_) {
  setFrequency(freq_);
  setMinCutoff(mincutoff_);
  setBeta(beta_);
  setDerivateCutoff(dcutoff_);
  x = LowPassFilter(alpha(mincutoff), 0.0f);
  dx = LowPassFilter(alpha(dcutoff), 0.0f);
}

void OneEuroFilter<float>::setFrequency(float f) {
  if (!(f > 0.0f)) {
    engine::Log::error("freq should be > 0");
    return;
  }
  freq = f;
}

void OneEuroFilter<float>::setMinCutoff(float mc) {
  if (!(mc > 0.0f)) {
    engine::Log::error("mincutoff should be > 0");
    return;
  }
  mincutoff = mc;
}

void OneEuroFilter<float>::setBeta(float b) { beta = b; }

void OneEuroFilter<float>::setDerivateCutoff(float dc) {
  if (!(dc > 0.0f)) {
    engine::Log::error("dcutoff should be > 0");
    return;
  }
  dcutoff = dc;
}

void OneEuroFilter<float>::UpdateParams(float freq_, float mincutoff_, float beta_, float dcutoff_) {
  setFrequency(freq_);
  setMinCutoff(mincutoff_);
  setBeta(beta_);
  setDerivateCutoff(dcutoff_);
  x.setAlpha(alpha(mincutoff));
  dx.setAlpha(alpha(dcutoff));
}

float OneEuroFilter<float>::alpha(float cutoff) const {
  const float te = 1.0f / freq;
  const float tau = 1.0f / (kTwoPi * cutoff);
  return 1.0f / (1.0f + tau / te);
}

float OneEuroFilter<float>::Filter(float value, float timestamp) {
  prevValue = currValue;
  // Only a later timestamp tells a frequency: a repeated or earlier one would make it
  // infinite or negative and turn every later result into NaN.
  if (timestamp != -1.0f && lasttime != -1.0f && timestamp > lasttime) freq = 1.0f / (timestamp - lasttime);
  lasttime = timestamp;
  const float dvalue = x.hasLastRawValue() ? (value - x.lastRawValue()) * freq : 0.0f;
  const float edvalue = dx.filterWithAlpha(dvalue, alpha(dcutoff));
  const float cutoff = mincutoff + beta * std::fabs(edvalue);
  currValue = x.filterWithAlpha(value, alpha(cutoff));
  return currValue;
}

}  // namespace game
