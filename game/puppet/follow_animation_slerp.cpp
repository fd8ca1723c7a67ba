#include "game/puppet/follow_animation_slerp.h"

namespace game {

void FollowAnimationSlerp::fixedUpdate() {
  engine::ConfigurableJoint* j = joint.get();
  if (!j || !followJoint) return;
  const engine::Quaternion a = AnimationTarget();
  const engine::Transform* rig = slerpTransform.get();
  // Without a rig bone there is nothing to blend toward.
  j->targetRotation = rig ? engine::slerp(a, engine::inverse(rig->localRotation()), _weight) : a;
}

}  // namespace game
