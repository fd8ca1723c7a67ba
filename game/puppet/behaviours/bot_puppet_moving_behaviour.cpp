/*
 * Gives a bot's movement a neutral frame by zeroing the hub's move vector at both ends, so
 * steering set before or during the run does not outlast it. There is no Tick override, so ticking
 * is left to ActorAction.
 */
#include "game/puppet/behaviours/bot_puppet_moving_behaviour.h"

#include "game/input/input_manager.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void BotPuppetMovingBehaviour::describe(engine::TypeBuilder<BotPuppetMovingBehaviour>& t) {
  t.inject("_inputManager", &BotPuppetMovingBehaviour::_inputManager, /*optional*/ true);
}

TransitionPtr BotPuppetMovingBehaviour::OnStart() {
  // Zeroed before the base start, so a vector set during that start is kept.
  PuppetHub(*this).SetMoveVector(engine::Vector2::zero());
  return ActorAction::OnStart();
}

TransitionPtr BotPuppetMovingBehaviour::OnEnd() {
  PuppetHub(*this).SetMoveVector(engine::Vector2::zero());
  return ActorAction::OnEnd();
}

TransitionPtr BotPuppetMovingBehaviour::OnSuspend() { throw NotImplementedError(); }
TransitionPtr BotPuppetMovingBehaviour::OnResume() { throw NotImplementedError(); }

}  // namespace game
