/*
 * Turns presses on the lever into a two-stage switch. The update casts a ray for each new press
 * and calls Tap when the lever is the first thing hit; Tap starts the unlock routine or, once
 * `unlocked` is set, flips the state. SetState keeps the lever, gate and hole collider in step
 * with `state`, and ChangeState tells the listeners.
 */
#include "game/levels/falling/leveler.h"

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/camera/camera_controller.h"

namespace game {

void Leveler::describe(engine::TypeBuilder<Leveler>& t) {
  t.field("_levelerOn", &Leveler::_levelerOn);
  t.field("_levelerOff", &Leveler::_levelerOff);
  t.field("_gateOpened", &Leveler::_gateOpened);
  t.field("_gateClosed", &Leveler::_gateClosed);
  t.field("_holeCollider", &Leveler::_holeCollider);
  t.field("_availablePositions", &Leveler::_availablePositions);
  t.inject("_cameraController", &Leveler::_cameraController);
}

void Leveler::onStart() {
  SetState(false);
  // Must come after SetState(false), which shows the resting lever; this hides it again until the
  // first tap.
  if (_levelerOff) _levelerOff->setActive(false);
}

void Leveler::SetState(bool value) {
  state = value;
  if (_levelerOn) _levelerOn->setActive(value);
  if (_levelerOff) _levelerOff->setActive(!value);
  if (_gateOpened) _gateOpened->setActive(value);
  if (_gateClosed) _gateClosed->setActive(!value);
  if (_holeCollider) _holeCollider->setEnabled(value);
}

void Leveler::SetVisible(bool value) {
  if (_levelerOff) _levelerOff->setActive(value);
}

void Leveler::update() {
  const engine::Input& input = engine::inputOf(world());
  if (!input.pointerDown()) return;
  engine::Camera* camera = _cameraController ? _cameraController->Camera.get() : nullptr;
  if (!camera) return;
  const engine::Vector2 press = input.pointerPosition();
  const engine::Ray ray = camera->screenPointToRay({press.x, press.y, 0});
  uint32_t mask = engine::Physics::kAllLayers;
  // If "Ground" were layer 3, bit 3 would be cleared from the mask. A negative index must not
  // reach the shift, which would be undefined.
  if (const int ground = engine::Layers::nameToLayer("Ground"); ground >= 0) mask &= ~(1u << ground);
  const auto hit = engine::Physics::raycast(world(), ray.origin, ray.direction, kTapReach, mask);
  // The object itself must match: a hit on a collider of a child object does not count as a tap.
  if (!hit || !hit->collider || &hit->collider->object() != &object()) return;
  Tap();
}

void Leveler::Tap() {
  if (unlocked) {
    // The state changes before the event is raised, so listeners that call GetState see the new
    // value.
    SetState(!state);
    ChangeState.raise();
    return;
  }
  // The handle is kept after the first tap, so further taps during the 0.5 s do not start a second
  // routine.
  if (!UnlockCoroutine) UnlockCoroutine = startRoutine(UnlockCor());
}

engine::Routine Leveler::UnlockCor() {
  SetVisible(true);
  co_await engine::seconds(kUnlockSeconds);
  unlocked = true;
}

}  // namespace game
