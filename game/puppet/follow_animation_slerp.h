#pragma once
// A joint follower for arm parts that can blend from the animated pose toward the
// pose of an IK-driven arm rig: the target is the spherical interpolation from the
// animation's target to inverse(`slerpTransform` local rotation) by `_weight`
// (0 = animation only; the interaction component writes it).
#include "game/puppet/follow_animation.h"

namespace game {

class FollowAnimationSlerp : public FollowAnimation {
 public:
  static void describe(engine::TypeBuilder<FollowAnimationSlerp>& t) {
    t.field("slerpTransform", &FollowAnimationSlerp::slerpTransform);
    t.field("_weight", &FollowAnimationSlerp::_weight);
  }

  void fixedUpdate() override;
  void SetWeight(float value) { _weight = value; }
  float GetWeight() const { return _weight; }

  engine::Ref<engine::Transform> slerpTransform;
  float _weight = 0;
};

}  // namespace game
