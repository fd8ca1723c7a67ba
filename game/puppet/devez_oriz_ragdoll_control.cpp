/*
 * Drives a character's ragdoll through the rigid bodies gathered from its model. SetModel has to
 * run first, since the switching, dying and impulse methods work on what it collected and do
 * nothing to the body without it.
 */
#include "game/puppet/devez_oriz_ragdoll_control.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/puppet/ragdoll_impulse_data.h"
#include "game/puppet/ragdoll_model.h"
#include "game/puppet/ragdoll_muscle_group.h"

namespace game {

void DevezOrizRagdollControl::SetModel(engine::SceneObject& model) {
  for (engine::Rigidbody* body : model.getComponentsInChildren<engine::Rigidbody>(true)) _rigidbodies.emplace_back(body);
  _bodyPhysics = model.getComponentInChildren<IBodyPhysics>(true);
  // A model without a marker leaves the earlier _model in place.
  if (RagdollModel* marker = model.getComponentInChildren<RagdollModel>(true)) _model = marker;
}

// Enabled means simulated, hence the inverted flag passed to each body.
void DevezOrizRagdollControl::SetRagdollEnable(bool enabled) {
  for (const auto& each : _rigidbodies)
    if (engine::Rigidbody* body = each.get()) body->setIsKinematic(!enabled);
}

void DevezOrizRagdollControl::StartDying(IPlayerControl*) {
  // Limp for the rest of the character's life: no drive strength, no torso forces.
  if (IBodyPhysics* physics = _bodyPhysics.get()) physics->KnockOut(std::numeric_limits<float>::infinity());
}

void DevezOrizRagdollControl::ReceiveRagdollImpulse(const RagdollImpulseData& impulse) {
  // A force of 2 along a unit direction gives an impulse of 6 to each matching body, not shared
  // among them.
  const engine::Vector3 push = impulse.direction * (impulse.force * 3);
  int pushed = 0;
  for (const auto& each : _rigidbodies) {
    engine::Rigidbody* body = each.get();
    // Kinematic bodies do not respond to impulses, so they are not counted either, and the log
    // line below also appears when the whole group is kinematic.
    if (!body || body->isKinematic()) continue;
    if (static_cast<int32_t>(MuscleGroupOf(body->object().name())) != impulse.puppetGroup) continue;
    body->addForce(push, engine::ForceMode::Impulse);
    ++pushed;
  }
  if (pushed == 0) engine::Log::info("DevezOrizRagdollControl: no body part in muscle group {0}", impulse.puppetGroup);
}

}  // namespace game
