/*
 * Repeats a cycle of hanging, letting go and landing: the lever sets `completed`, which opens the
 * landing check in Tick, and a hole entry restarts the cycle through OnStart. `achieved` outlives
 * that restart, which tells an entry after a landing from one before it.
 */
#include "game/levels/falling/actor_fall_back_again.h"

#include <limits>

#include "engine/physics/physics.h"
#include "game/actions/done.h"
#include "game/levels/falling/actor_find_lever.h"
#include "game/puppet/i_player_control.h"

namespace game {

TransitionPtr ActorFallBackAgain::OnStart() {
  engine::Physics::ignoreLayerCollision(ActorFindLever::kCharacterLayer, ActorFindLever::kHoleCoverLayer, false);
  Hook();
  Hang();
  Grip();
  falling = false;
  completed = false;
  return ActorAction::OnStart();
}

void ActorFallBackAgain::OnHole() {
  _watchHole = false;
  OnStart();
  // Must follow OnStart, which clears the flag; in the other order Tick would miss this entry.
  falling = true;
  IPlayerControl& puppet = Puppet();
  puppet.KnockOut(std::numeric_limits<float>::infinity());
  puppet.SetMaintainHeight(false);
}

TransitionPtr ActorFallBackAgain::Tick() {
  if (completed) {
    LetGo(kFallingLimit);
    if (OnGroundFor(kGetUpAfter)) {
      RaiseEndHooks();
      falling = false;
      achieved = true;
    }
  }
  if (achieved && falling) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Survived");
  return nullptr;
}

}  // namespace game
