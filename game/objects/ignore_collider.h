#pragma once
// At creation, makes the first collider of its object (or of its children) and
// `otherCollider` ignore each other (`ignore` true) or meet again (false).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace game {

class IgnoreCollider : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<IgnoreCollider>& t) {
    t.field("otherCollider", &IgnoreCollider::otherCollider);
    t.field("ignore", &IgnoreCollider::ignore);
  }

  void onCreate() override;

  engine::Ref<engine::Collider> otherCollider;
  bool ignore = true;
};

}  // namespace game
