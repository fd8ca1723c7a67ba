#pragma once
// The smoothed steering direction the pixel strategies keep beside their result: it
// moves toward the normalised offset by a factor that grows from 0 to 1 as the offset
// grows from 0 to `sensitive` pixels, and never gets longer than 1. Nothing reads it
// for steering; it is kept for inspection.
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace game {

inline engine::Vector2 SmoothDirection(engine::Vector2 current, engine::Vector2 pixelOffset, float sensitive) {
  const float weight = sensitive > 0 ? engine::clamp01(pixelOffset.length() / sensitive) : 1.0f;
  return engine::clampMagnitude(engine::lerp(current, pixelOffset.normalized(), weight), 1.0f);
}

}  // namespace game
