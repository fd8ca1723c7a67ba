#include "game/combat/chase_enemy.h"

#include "game/actions/exposed.h"

namespace game {

void ChaseEnemy::describe(engine::TypeBuilder<ChaseEnemy>& t) { Exposed::Field(t, "inObject", &ChaseEnemy::inObject); }

TransitionPtr ChaseEnemy::OnStart() {
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr ChaseEnemy::Tick() {
  if (!completed) return nullptr;
  return ActorAction::Tick();
}

}  // namespace game
