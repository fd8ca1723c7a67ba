/*
 * Swings a handle between two mirrored angles. Both public calls go through one tween helper and
 * change the state before the handle arrives; only turning on waits for the motion before raising
 * its event.
 */
#include "game/levels/level1_lever.h"

#include "engine/tween/tween_helpers.h"

namespace game {

void Level1Lever::TurnHandle(float angle, bool raiseOnArrival) {
  engine::SceneObject* handle = _leverObject.get();
  if (!handle) return;
  const engine::Vector3 euler = handle->transform().localEulerAngles();
  engine::Tween turn = engine::tween::localRotateTo(handle->transform(), {euler.x, euler.y, angle}, kTurnSeconds);
  if (!raiseOnArrival) return;
  // The tween may outlive the lever, so the callback checks a Ref, not a raw this.
  engine::Ref<Level1Lever> self(this);
  turn.onComplete([self] {
    if (Level1Lever* lever = self.get()) lever->TurnedOn.raise();
  });
}

void Level1Lever::TurnOn() {
  TurnHandle(-z, true);
  state = TempleLevelerState::On;
}

void Level1Lever::TurnOff() {
  TurnHandle(z, false);
  state = TempleLevelerState::Off;
  TurnedOff.raise();
}

}  // namespace game
