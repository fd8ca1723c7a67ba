/*
 * Drives one material property from two timers: `_t` is the progress of the current sweep and
 * `_interval` the time since it began. onCreate fixes the end points once, so later changes to the
 * width or the custom range do not move them.
 */
#include "game/levels/noir/shine_material_control.h"

#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace game {

namespace {
constexpr const char* kShineLocation = "_ShineLocation";
// Looked up once: the update sets it every frame.
int shineLocationId() {
  static const int id = engine::Material::propertyToId(kShineLocation);
  return id;
}
constexpr const char* kShineWidth = "_ShineWidth";
}  // namespace

void ShineMaterialControl::describe(engine::TypeBuilder<ShineMaterialControl>& t) {
  t.field("shineMaterial", &ShineMaterialControl::shineMaterial);
  t.field("shineSpeed", &ShineMaterialControl::shineSpeed);
  t.field("shineFrequency", &ShineMaterialControl::shineFrequency);
  t.field("playOnAwake", &ShineMaterialControl::playOnAwake);
  t.field("useCustomRange", &ShineMaterialControl::useCustomRange);
  t.field("cunstomRangeOfShine", &ShineMaterialControl::cunstomRangeOfShine);
}

void ShineMaterialControl::onCreate() {
  if (useCustomRange) {
    _initPosition = cunstomRangeOfShine.x;
    _targetPosition = cunstomRangeOfShine.y;
  } else {
    // With a width of 0.2 the sweep runs from -0.1 to 1.1; without a material the width counts as
    // 0, giving 0 to 1.
    const float w = shineMaterial ? shineMaterial->getFloat(kShineWidth) : 0.0f;
    _initPosition = -w / 2;
    _targetPosition = w / 2 + 1;
  }
  if (shineMaterial) shineMaterial->setFloat(shineLocationId(), _initPosition);
  _shineEnabled = playOnAwake;
}

void ShineMaterialControl::update() {
  // Disabling freezes both timers, so enabling again resumes mid-sweep unless RestartShine is
  // called.
  if (!_shineEnabled) return;
  const float dt = world().time().unscaledDeltaTime();
  _interval += dt;
  _t += dt * shineSpeed;
  // At speed 1 and frequency 2 the band arrives after 1 s and rests at the end for another; at
  // speed 0.25 it is cut off halfway.
  if (_interval >= shineFrequency) {
    _interval = 0;
    _t = 0;
  }
  if (shineMaterial)
    shineMaterial->setFloat(shineLocationId(), engine::lerp(_initPosition, _targetPosition, engine::clamp01(_t)));
}

void ShineMaterialControl::ResetMaterial() {
  // Writes 0, not the sweep's start; while the shine is enabled the next update overwrites it.
  if (shineMaterial) shineMaterial->setFloat(shineLocationId(), 0);
}

}  // namespace game
