/*
 * Drives a puppet through its body physics and its rigid bodies. SetModel collects both from the
 * model object and the later calls work on that stored set: dying knocks the puppet out, and an
 * impulse is matched to muscles by object name, with one routine started for each match. Until
 * SetModel has found something, both calls only write their log line.
 */
#include "game/puppet/ragdoll_control.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_player_control.h"
#include "game/puppet/ragdoll_model.h"
#include "game/puppet/ragdoll_muscle_group.h"
#include "game/util/not_implemented_error.h"

namespace game {

void RagdollControl::describe(engine::TypeBuilder<RagdollControl>& t) {
  t.inject("_playerControl", &RagdollControl::_playerControl);
  t.inject("_collisionControl", &RagdollControl::_collisionControl);
}

void RagdollControl::SetModel(engine::SceneObject& model) {
  puppet = model.getComponentInChildren<IBodyPhysics>(true);
  // Cleared first, so a second model replaces the muscles of the first instead of adding to them.
  muscles.clear();
  for (engine::Rigidbody* body : model.getComponentsInChildren<engine::Rigidbody>(true)) muscles.emplace_back(body);
  if (RagdollModel* marker = model.getComponentInChildren<RagdollModel>(true)) _ragdollModel = marker;
}

void RagdollControl::StartDying(IPlayerControl*) {
  engine::Log::info("StartDying");
  // The dead state: every muscle limp, for the rest of the character's life.
  if (IBodyPhysics* body = puppet.get()) body->KnockOut(std::numeric_limits<float>::infinity());
}

void RagdollControl::ReceiveRagdollImpulse(const RagdollImpulseData& impulse) {
  engine::Log::info("ReceiveRagdollImpulse");
  // With direction (0, 1, 0) and force 2, each matching muscle gets (0, 6, 0); the push is not
  // divided among the muscles of a group.
  const engine::Vector3 push = impulse.direction * (impulse.force * 3);
  for (const auto& muscle : muscles) {
    engine::Rigidbody* body = muscle.get();
    // The group is worked out from the object's name on every impulse, so a renamed body changes
    // group at once. A group number outside 0 to 6 matches no muscle.
    if (!body || static_cast<int32_t>(MuscleGroupOf(body->object().name())) != impulse.puppetGroup) continue;
    startRoutine(PushAtEndOfFrame(muscle, push));
  }
}

// Takes the reference and the push by value, because both must outlive the call that started the
// routine.
engine::Routine RagdollControl::PushAtEndOfFrame(engine::Ref<engine::Rigidbody> muscle, engine::Vector3 impulse) {
  co_await engine::endOfFrame();
  // Looked up again after the wait, since the body may have been destroyed in the meantime.
  if (engine::Rigidbody* body = muscle.get()) body->addForce(impulse, engine::ForceMode::Impulse);
}

void RagdollControl::SetRagdollEnable(bool) { throw NotImplementedError("RagdollControl: SetRagdollEnable is not provided"); }

void RagdollControl::SetDraggable(bool) { throw NotImplementedError("RagdollControl: SetDraggable is not provided"); }

}  // namespace game
