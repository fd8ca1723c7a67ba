/*
 * Finds the joint and the matching animated bone once at creation, then feeds the joint a new
 * target each physics step. Without a bone the joint's target is left untouched.
 */
#include "game/puppet/follow_animation.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace game {

void FollowAnimation::onCreate() {
  rigidbody = object().getComponent<engine::Rigidbody>();
  joint = object().getComponent<engine::ConfigurableJoint>();
  engine::Transform* dummy = followDummy.get();
  engine::Transform* bone = dummy ? dummy->findDeep(object().name()) : nullptr;
  if (!bone) {
    engine::Log::warning("FollowAnimation on {0}: no animated bone of that name", object().name());
    return;
  }
  followJoint = bone;
  // The rest pose for TargetFor: while the bone still has this rotation the target is identity,
  // and a bone turned 30 degrees from an identity rest gives a target of minus 30 degrees.
  originalRotation = bone->localRotation();
}

engine::Quaternion FollowAnimation::AnimationTarget() const {
  const engine::Transform* bone = followJoint.get();
  return bone ? TargetFor(bone->localRotation(), originalRotation) : engine::Quaternion::identity();
}

void FollowAnimation::fixedUpdate() {
  engine::ConfigurableJoint* j = joint.get();
  if (!j || !followJoint) return;
  j->targetRotation = AnimationTarget();
}

}  // namespace game
