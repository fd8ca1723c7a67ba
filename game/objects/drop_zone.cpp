/*
 * Reacts to a trigger entry by dropping the carried item and optionally seating it at a placement.
 */
#include "game/objects/drop_zone.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/objects/i_carriable.h"

namespace game {

void DropZone::onTriggerEnter(engine::Collider& other) {
  // The touching collider may sit on a child of the item, hence the search through parents.
  ICarriable* item = other.object().getComponentInParent<ICarriable>(true);
  if (!item || !item->IsCarried()) return;
  item->Drop();
  engine::Log::info("DropZone: " + object().name() + " took " + item->GetGameObject().name());
  if (engine::Transform* at = _placement.get()) {
    engine::Transform& placed = item->GetTransform();
    placed.setParent(at, true);
    // Local values count from the new parent, so they are zeroed after setParent.
    placed.setLocalPosition({});
    placed.setLocalRotation(engine::Quaternion::identity());
  }
}

}  // namespace game
