/*
 * Steers one arm toward the nearest interaction object. OnStart forgets the last answer; Tick asks
 * the perception through found_ and, once there is an answer, either passes target and weight to
 * the character's hub or hands the arm over to the relaxed state.
 */
#include "game/puppet/behaviours/actor_upper_body_ik_active.h"

#include "engine/core/transform.h"
#include "game/actions/exposed.h"
#include "game/puppet/behaviours/actor_upper_body_ik_relaxed.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/behaviours/upper_body_perception.h"

namespace game {

void ActorUpperBodyIKActive::describe(engine::TypeBuilder<ActorUpperBodyIKActive>& t) {
  Exposed::Field(t, "_upperBodySide", &ActorUpperBodyIKActive::_upperBodySide);
}

TransitionPtr ActorUpperBodyIKActive::OnStart() {
  // Values left from an earlier run could end the state on its first tick.
  lostColliders = false;
  found_.reset();
  return ActorAction::OnStart();
}

TransitionPtr ActorUpperBodyIKActive::Tick() {
  AskInteractionsAround(*this, found_);
  if (found_) {
    IPlayerControl& hub = PuppetHub(*this);
    const engine::Vector3 centre = hub.GetBodyCenter();
    engine::SceneObject* closest = nullptr;
    float best = 0;
    for (const engine::Ref<engine::SceneObject>& o : *found_)
      if (engine::SceneObject* object = o.get()) {
        // Squared lengths order the objects just as lengths do; the real length is taken once, for
        // the winner.
        const float d2 = (object->transform().position() - centre).sqrLength();
        if (!closest || d2 < best) closest = object, best = d2;
      }
    // Null for an empty list and also when none of its references still gives an object.
    if (!closest) {
      lostColliders = true;
    } else {
      const float d = (closest->transform().position() - centre).length();
      // At distance 0.2 the clamp gives 0.5 and the weight is 1.5; at 1 the weight is 1; at 3 the
      // clamp gives 1.5 and the weight is 0.5.
      hub.SetInteraction(_upperBodySide, closest, ReachWeight(d));
    }
  }
  if (lostColliders) return ChangeTo::Make<ActorUpperBodyIKRelaxed>("Lost Colliders");
  return ActorAction::Tick();
}

TransitionPtr ActorUpperBodyIKActive::OnSuspend() { return ActorAction::OnEnd(); }
TransitionPtr ActorUpperBodyIKActive::OnResume() { return ActorAction::OnEnd(); }

}  // namespace game
