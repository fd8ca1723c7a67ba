#pragma once
// Makes the configurable joint of its body part chase the animated skeleton: each
// physics step the joint's target rotation becomes
//     inverse(animated bone's local rotation) * the bone's local rotation at creation,
// so the part takes the bone's pose relative to its parent part. The bone is the
// first descendant of `followDummy` (depth first) named like this part's object.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"

namespace game {

class FollowAnimation : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<FollowAnimation>& t) {
    t.field("originalRotation", &FollowAnimation::originalRotation);
    t.field("followDummy", &FollowAnimation::followDummy);
  }

  void onCreate() override;
  void fixedUpdate() override;

  // The joint target that makes the part copy the bone (testable on its own).
  static engine::Quaternion TargetFor(engine::Quaternion boneLocal, engine::Quaternion boneOriginal) {
    return engine::inverse(boneLocal) * boneOriginal;
  }

  engine::Quaternion originalRotation = engine::Quaternion::identity();
  engine::Ref<engine::Transform> followDummy;
  engine::Ref<engine::Transform> followJoint;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::ConfigurableJoint> joint;

 protected:
  // The target of the plain follower; the blending follower mixes it with its IK rig.
  engine::Quaternion AnimationTarget() const;
};

}  // namespace game
