#pragma once
// A place to put carried things down: a carried item whose trigger volume (or body)
// enters this object's trigger volume is dropped from its carrier's hand and, with
// `_placement` set, laid at that placement (parented to it at zero offset).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class DropZone : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<DropZone>& t) { t.field("_placement", &DropZone::_placement); }

  void onTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::Transform> _placement;
};

}  // namespace game
