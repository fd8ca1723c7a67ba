#pragma once
// Keeps the animated skeleton at the place of the physical body: after each frame's
// updates every target object's world position becomes the reference object's
// (rotations untouched), so the joints follow an animation that plays in place. The
// ragdoll animation controller sits on this component's object.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class RagdollAnimatorBinder : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<RagdollAnimatorBinder>& t) {
    t.field("_targetTransforms", &RagdollAnimatorBinder::_targetTransforms);
    t.field("_refTransform", &RagdollAnimatorBinder::_refTransform);
  }

  void lateUpdate() override;

  std::vector<engine::Ref<engine::SceneObject>> _targetTransforms;
  engine::Ref<engine::SceneObject> _refTransform;
};

}  // namespace game
