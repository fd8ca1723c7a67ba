/*
 * Fills the process-wide type registry with the action nodes, the graph processor and parameter
 * types, and the graph components. The engine and utility types go in first, then ActorAction,
 * then the classes that name it as their base.
 */
#include "game/actions/action_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/action_sequencer.h"
#include "game/actions/actor_camera_settings.h"
#include "game/actions/actor_finish_level.h"
#include "game/actions/actor_hintable_node.h"
#include "game/actions/actor_respawn_node.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor_action.h"
#include "game/actions/actor_completed_action.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/actor_state_machine_node.h"
#include "game/actions/graph_behaviour.h"
#include "game/actions/graph_bindings.h"
#include "game/actions/graph_parameter.h"
#include "game/actions/test_action_with_node.h"
#include "game/util/util_types.h"

namespace game {

// Call this before looking up one of these types by name in the registry. The string given to each
// add is the lookup name, separate from the C++ class name, so renaming a class does not change
// it.
void registerActionTypes() {
  engine::registerCoreTypes();
  engine::registerGraphTypes();
  registerUtilTypes();
  auto& registry = engine::TypeRegistry::global();
  // Must stay ahead of the entries below that give ActorAction as their base.
  registry.add<ActorAction, engine::GraphNode>("ActorAction");
  registry.add<ActionsStateMachine, ActorAction>("ActionsStateMachine");
  registry.add<ActionSequencer, ActorAction>("ActionSequencer");
  registry.add<ActorCompletedAction, ActorAction>("ActorCompletedAction");
  registry.add<TestActionWithNode, ActorAction>("TestActionWithNode");
  registry.add<ActorHintableNode, ActorAction>("ActorHintableNode");
  registry.add<ActorCameraSettings, ActorAction>("ActorCameraSettings");
  registry.add<ActorFinishLevel, ActorAction>("ActorFinishLevel");
  registry.add<ActorRespawnNode, ActorAction>("ActorRespawnNode");
  // Registered directly under GraphNode, so the registry does not list it as an ActorAction.
  registry.add<ActorStateMachineNode, engine::GraphNode>("ActorStateMachineNode");
  // This type and GraphParameter are registered without a base, being neither nodes nor components
  // here.
  registry.add<ActorGraphProcessor>("ActorGraphProcessor");
  registry.add<GraphParameter>("GraphParameter");
  registry.add<GraphBehaviour, engine::Component>("GraphBehaviour");
  registry.add<GraphBindings, engine::Component>("GraphBindings");
}

}  // namespace game
