/*
 * Blends each new sample with the previous filtered value, keeping the raw sample beside the
 * result.
 */
#include "game/util/low_pass_filter.h"

#include "engine/core/log.h"

namespace game {

LowPassFilter::LowPassFilter(float alpha, float initval) : y(initval), s(initval) { setAlpha(alpha); }

void LowPassFilter::setAlpha(float alpha) {
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
  if (!(alpha > 0.0f && alpha <= 1.0f)) {
    engine::Log::error("alpha should be in (0.0., 1.0]");
    return;
  }
  a = alpha;
}

float LowPassFilter::Filter(float value) {
  float result;
  if (initialized) {
    result = (1.0f - a) * s + a * value;
  } else {
    result = value;
    initialized = true;
  }
  y = value;
  s = result;
  return result;
}

float LowPassFilter::filterWithAlpha(float value, float alpha) {
  setAlpha(alpha);
  return Filter(value);
}

}  // namespace game
