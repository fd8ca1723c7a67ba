/*
 * Hands back a new finishing transition on each tick, without any condition.
 */
#include "game/levels/actor_finished_first_level.h"

#include "game/actions/done.h"

namespace game {

TransitionPtr ActorFinishedFirstLevel::Tick() { return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done"); }

}  // namespace game
