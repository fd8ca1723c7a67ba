/*
 * Enters the actor's five component classes in the global type registry, each with
 * engine::Component as its base, once the core and action types are in place.
 */
#include "game/actions/actor_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/actions/actor.h"
#include "game/actions/actor_body.h"
#include "game/actions/actor_locomotion.h"
#include "game/actions/actor_navigation.h"
#include "game/actions/actor_vision.h"

namespace game {

void registerActorTypes() {
  engine::registerCoreTypes();
  registerActionTypes();
  auto& registry = engine::TypeRegistry::global();
  // The string is the registered name, separate from the C++ identifier, so renaming the class
  // alone leaves it unchanged.
  registry.add<Actor, engine::Component>("Actor");
  registry.add<ActorVision, engine::Component>("ActorVision");
  registry.add<ActorLocomotion, engine::Component>("ActorLocomotion");
  registry.add<ActorBody, engine::Component>("ActorBody");
  registry.add<ActorNavigation, engine::Component>("ActorNavigation");
}

}  // namespace game
