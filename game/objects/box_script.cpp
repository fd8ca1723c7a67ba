/*
 * Compares the entered object's name exactly and raises Done on every matching entry.
 */
#include "game/objects/box_script.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace game {

void BoxScript::onTriggerEnter(engine::Collider& other) {
  if (other.object().name() == kTriggerName) Done.raise();
}

}  // namespace game
