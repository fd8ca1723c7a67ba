// registerSpawnTypes(), declared in players_manager.h.
#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/composition/area_spawn_locator.h"
#include "game/composition/bot_spawn_actor.h"
#include "game/composition/locators_array.h"
#include "game/composition/player.h"
#include "game/composition/player_spawn_actor.h"
#include "game/composition/players_manager.h"
#include "game/composition/point_spawn_locator.h"
#include "game/composition/runtime_references_binder.h"
#include "game/composition/service_locator.h"
#include "game/composition/service_locator_model.h"
#include "game/composition/service_locators.h"
#include "game/composition/simple_locator.h"
#include "game/composition/sphere_spawn_locator.h"
#include "game/puppet/puppet_types.h"

namespace game {

// Adds the types to the one global registry. The core, action and puppet registrations run first,
// so what they add is in place before the entries below, most of which name engine::Component as
// their second type argument.
void registerSpawnTypes() {
  engine::registerCoreTypes();
  registerActionTypes();
  registerPuppetTypes();
  auto& registry = engine::TypeRegistry::global();
  // The only entry here without engine::Component as a second type argument.
  registry.add<ServiceLocator>("ServiceLocator");
  registry.add<SimpleLocator, engine::Component>("SimpleLocator");
  registry.add<ServiceLocatorModel, engine::Component>("ServiceLocatorModel");
  registry.add<ServiceLocators, engine::Component>("ServiceLocators");
  // Each string is the key its type is registered under and is spelled like the class; renaming a
  // class does not change it, so the two have to be kept in step by hand.
  registry.add<LocatorsArray, engine::Component>("LocatorsArray");
  registry.add<PlayersManager, engine::Component>("PlayersManager");
  registry.add<PlayerSpawnActor, engine::Component>("PlayerSpawnActor");
  registry.add<BotSpawnActor, engine::Component>("BotSpawnActor");
  registry.add<RuntimeReferencesBinder, engine::Component>("RuntimeReferencesBinder");
  // Class and key both leave out the "spawn" of the header's name, point_spawn_locator.h.
  registry.add<PointLocator, engine::Component>("PointLocator");
  registry.add<SphereLocator, engine::Component>("SphereLocator");
  registry.add<AreaLocator, engine::Component>("AreaLocator");
  registry.add<Player, engine::Component>("Player");
}

}  // namespace game
