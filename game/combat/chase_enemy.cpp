/*
 * Exposes the inherited inObject field for ChaseEnemy.
 */
#include "game/combat/chase_enemy.h"

#include "game/actions/exposed.h"

namespace game {

void ChaseEnemy::describe(engine::TypeBuilder<ChaseEnemy>& t) {
  // The member pointer has HeldPlaceAction's type, so the cast ties it to ChaseEnemy.
  Exposed::Field(t, "inObject", static_cast<engine::Ref<engine::SceneObject> ChaseEnemy::*>(&HeldPlaceAction::inObject));
}

}  // namespace game
