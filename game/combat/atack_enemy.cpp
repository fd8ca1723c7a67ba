/*
 * Exposes the inherited inObject field under this type.
 */
#include "game/combat/atack_enemy.h"

#include "game/actions/exposed.h"

namespace game {

void AtackEnemy::describe(engine::TypeBuilder<AtackEnemy>& t) {
  // The cast makes the base's member pointer one of AtackEnemy, the type being described.
  Exposed::Field(t, "inObject", static_cast<engine::Ref<engine::SceneObject> AtackEnemy::*>(&HeldPlaceAction::inObject));
}

}  // namespace game
