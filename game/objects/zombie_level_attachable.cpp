/*
 * Switches an object's body between kinematic and simulated as a hand takes and loses it. OnAttach
 * makes the hand's joint unbreakable, update weakens it while the button is up, and OnBreak
 * forgets the hand.
 */
#include "game/objects/zombie_level_attachable.h"

#include <limits>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

namespace game {

void ZombieLevelAttachable::onCreate() { SetKinematic(true); }

void ZombieLevelAttachable::SetKinematic(bool kinematic) {
  // An object without a rigidbody is left as it is.
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setIsKinematic(kinematic);
}

void ZombieLevelAttachable::OnAttach(AttachToObject& hand) {
  _attachToObject = &hand;
  hand.SetBreakForce(std::numeric_limits<float>::infinity());
  hand.SetBreakTorque(std::numeric_limits<float>::infinity());
  SetKinematic(false);
}

void ZombieLevelAttachable::update() {
  AttachToObject* hand = _attachToObject.get();
  if (!hand || engine::inputOf(world()).getMouseButton(0)) return;
  // From here even a tiny load is enough to break the joint.
  hand->SetBreakForce(0.001f);
  hand->SetBreakTorque(0.001f);
}

void ZombieLevelAttachable::OnBreak() {
  _attachToObject.reset();
  SetKinematic(true);
}

}  // namespace game
