/*
 * Makes the pinball types available by name in the global type registry. Each entry ties a class
 * to the base it is registered under: props to engine::Component, the number node to
 * engine::GraphNode, steps to ActorAction. The general action types are registered too, so a
 * caller gets them from the same call.
 */
#include "game/levels/pinball/pinball_types.h"

#include "engine/core/type_registry.h"
#include "engine/graph/graph_node.h"
#include "game/actions/action_types.h"
#include "game/levels/pinball/actor_collision_percent.h"
#include "game/levels/pinball/actor_ring.h"
#include "game/levels/pinball/actor_stay_place.h"
#include "game/levels/pinball/actor_symbols_pin.h"
#include "game/levels/pinball/camera_actor_pinball.h"
#include "game/levels/pinball/circle_radians.h"
#include "game/levels/pinball/invisible_pin.h"
#include "game/levels/pinball/invisible_pin_controller.h"
#include "game/levels/pinball/pin_controller.h"
#include "game/levels/pinball/pin_passive_controller.h"
#include "game/levels/pinball/pinball_actor_spawn.h"

namespace game {

void registerPinballTypes() {
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  // The string is the name that content gives as "type", as in the examples in the headers, so
  // changing one here stops existing content from finding its class.
  r.add<PinController, engine::Component>("PinController");
  r.add<PinPassiveController, engine::Component>("PinPassiveController");
  r.add<InvisiblePinController, engine::Component>("InvisiblePinController");
  r.add<CircleRadians, engine::GraphNode>("CircleRadians");
  r.add<PinballActorSpawn, ActorAction>("PinballActorSpawn");
  r.add<CameraActorPinball, ActorAction>("CameraActorPinball");
  r.add<ActorRing, ActorAction>("ActorRing");
  r.add<ActorSymbolsPin, ActorAction>("ActorSymbolsPin");
  r.add<InvisiblePin, ActorAction>("InvisiblePin");
  r.add<ActorCollisionPercent, ActorAction>("ActorCollisionPercent");
  r.add<ActorStayPlace, ActorAction>("ActorStayPlace");
}

}  // namespace game
