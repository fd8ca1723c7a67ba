#pragma once
// At creation, makes every collider directly on each of `otherObjects` ignore the
// colliders of this object and its children (`ignoreAllChildColliders` true) or only
// the first of them (false).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class IgnoreAllCollidersOnObjects : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<IgnoreAllCollidersOnObjects>& t) {
    t.field("otherObjects", &IgnoreAllCollidersOnObjects::otherObjects);
    t.field("ignoreAllChildColliders", &IgnoreAllCollidersOnObjects::ignoreAllChildColliders);
  }

  void onCreate() override;

  std::vector<engine::Ref<engine::SceneObject>> otherObjects;
  bool ignoreAllChildColliders = true;
};

}  // namespace game
