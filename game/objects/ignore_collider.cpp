#include "game/objects/ignore_collider.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"

namespace game {

void IgnoreCollider::onCreate() {
  engine::Collider* own = object().getComponentInChildren<engine::Collider>(true);
  engine::Collider* other = otherCollider.get();
  // Nothing to pair up: an unset reference or an object without colliders.
  if (!own || !other) {
    engine::Log::warning("IgnoreCollider on {0}: no collider to pair", object().name());
    return;
  }
  engine::Physics::ignoreCollision(*own, *other, ignore);
}

}  // namespace game
