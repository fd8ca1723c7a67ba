/*
 * Enters the puppet behaviours in the global type registry, pairing each class with a string name
 * and with ActorAction as its base. The action, puppet and puppet body registrations run first, so
 * the types they add are already there when the behaviours are added. A class that is to be found
 * by name needs its own entry.
 */
#include "game/puppet/behaviours/behaviour_types.h"

#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/puppet/behaviours/actor_upper_body_carry_state.h"
#include "game/puppet/behaviours/actor_upper_body_ik_active.h"
#include "game/puppet/behaviours/actor_upper_body_ik_carry.h"
#include "game/puppet/behaviours/actor_upper_body_ik_relaxed.h"
#include "game/puppet/behaviours/actor_upper_body_interaction_state.h"
#include "game/puppet/behaviours/bot_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/devez_oriz_idle_action.h"
#include "game/puppet/behaviours/devez_oriz_move_action.h"
#include "game/puppet/behaviours/play_animation_behaviour.h"
#include "game/puppet/behaviours/player_puppet_drag_behaviour.h"
#include "game/puppet/behaviours/player_puppet_falling_behaviour.h"
#include "game/puppet/behaviours/player_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/puppet_drag_relaxed.h"
#include "game/puppet/behaviours/puppet_falling_action.h"
#include "game/puppet/puppet_body_types.h"
#include "game/puppet/puppet_types.h"

namespace game {

void registerBehaviourTypes() {
  registerActionTypes();
  registerPuppetTypes();
  registerPuppetBodyTypes();  // the movement states the nodes name
  auto& r = engine::TypeRegistry::global();
  // The string is the registered name and is separate from what name() returns: this class is
  // registered as "PlayerPuppetMovingBehaviour", while its name() gives "Player Puppet Moving
  // Behaviour". Renaming one does not change the other.
  r.add<PlayerPuppetMovingBehaviour, ActorAction>("PlayerPuppetMovingBehaviour");
  r.add<PlayerPuppetFallingBehaviour, ActorAction>("PlayerPuppetFallingBehaviour");
  r.add<PlayerPuppetDragBehaviour, ActorAction>("PlayerPuppetDragBehaviour");
  r.add<PuppetDragRelaxed, ActorAction>("PuppetDragRelaxed");
  r.add<PuppetFallingAction, ActorAction>("PuppetFallingAction");
  r.add<DevezOrizIdleAction, ActorAction>("DevezOrizIdleAction");
  r.add<DevezOrizMoveAction, ActorAction>("DevezOrizMoveAction");
  r.add<BotPuppetMovingBehaviour, ActorAction>("BotPuppetMovingBehaviour");
  r.add<PlayAnimationBehaviour, ActorAction>("PlayAnimationBehaviour");
  r.add<ActorUpperBodyIKRelaxed, ActorAction>("ActorUpperBodyIKRelaxed");
  r.add<ActorUpperBodyIKActive, ActorAction>("ActorUpperBodyIKActive");
  // This class derives from ActorUpperBodyItemState, but its base is given as ActorAction; the
  // abstract class between them has no entry here.
  r.add<ActorUpperBodyInteractionState, ActorAction>("ActorUpperBodyInteractionState");
  r.add<ActorUpperBodyCarryState, ActorAction>("ActorUpperBodyCarryState");
  r.add<ActorUpperBodyIKCarry, ActorAction>("ActorUpperBodyIKCarry");
}

}  // namespace game
