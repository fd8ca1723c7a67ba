/*
 * Puts its own object first in each event, so one handler hooked to many binders can tell which
 * body part was touched.
 */
#include "game/objects/collision_binder.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"

namespace game {

void CollisionBinder::onTriggerEnter(engine::Collider& other) { OnTriggerEnterAction.raise(object(), other); }

void CollisionBinder::onTriggerStay(engine::Collider& other) { OnTriggerStayAction.raise(object(), other); }

void CollisionBinder::onCollisionEnter(const engine::Collision& collision) {
  OnCollisionEnterAction.raise(object(), collision);
}

}  // namespace game
