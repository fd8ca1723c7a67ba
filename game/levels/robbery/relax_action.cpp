/*
 * Stops the guard and returns two waits in turn before sending it back to GuardAction, 5.5 s in
 * total.
 */
#include "game/levels/robbery/relax_action.h"

#include "game/actions/change_to.h"
#include "game/levels/robbery/guard_action.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

TransitionPtr RelaxAction::OnStart() {
  // Made anew on each start, since the waits of the last pause have already completed.
  _waitForRelax = std::make_shared<WaitForSeconds>(kRelaxSeconds);
  _waitForTurn = std::make_shared<WaitForSeconds>(kTurnSeconds);
  // The patrol leaves its last move vector set, so the guard would walk on without this.
  PuppetHub(*this).SetMoveVector(engine::Vector2::zero());
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr RelaxAction::Tick() {
  if (!_waitForRelax->Completed()) return _waitForRelax;
  if (!_waitForTurn->Completed()) return _waitForTurn;
  return ChangeTo::Make<GuardAction>("rested");
}

}  // namespace game
