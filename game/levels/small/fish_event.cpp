/*
 * Turns a trigger contact into an animator trigger, and a "FishHit" message into a physics push on
 * the same object.
 */
#include "game/levels/small/fish_event.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

void FishEvent::onStart() { _animator = object().getComponent<engine::Animator>(); }

void FishEvent::onTriggerEnter(engine::Collider& other) {
  if (other.object().layer() != kCharacterLayer) return;
  if (engine::Animator* animator = _animator.get()) animator->setTrigger("hit");
}

// The argument is ignored, and the result only says whether the name matched.
bool FishEvent::onMessage(std::string_view name, const engine::MessageArg&) {
  if (name != "FishHit") return false;
  FishHit();
  return true;
}

void FishEvent::FishHit() {
  // Without a Rigidbody the push is skipped, yet onMessage still returns true.
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->addExplosionForce(kForce, kCenter, kRadius, kUpwards);
}

}  // namespace game
