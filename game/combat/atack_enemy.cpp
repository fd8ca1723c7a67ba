#include "game/combat/atack_enemy.h"

#include "game/actions/exposed.h"

namespace game {

void AtackEnemy::describe(engine::TypeBuilder<AtackEnemy>& t) { Exposed::Field(t, "inObject", &AtackEnemy::inObject); }

TransitionPtr AtackEnemy::OnStart() {
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr AtackEnemy::Tick() {
  if (!completed) return nullptr;
  return ActorAction::Tick();
}

}  // namespace game
