/*
 * Gives a graph node a runtime action and mirrors the graph's edges in it. Init creates the action
 * through the container, ReconstructConnections adds the children's actions to it, and process
 * ticks it. Init must have run on the children before linking, because their instances are read
 * there.
 */
#include "game/actions/actor_state_machine_node.h"

#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_port.h"
#include "game/actions/i_actor.h"
#include "game/util/not_implemented_error.h"

namespace game {

ActorStateMachineNode::ActorStateMachineNode() = default;
ActorStateMachineNode::~ActorStateMachineNode() = default;

void ActorStateMachineNode::declarePorts(engine::PortBuilder& ports) {
  ports.dynamicOutputs("In ", portCount, typeid(ActorAction));
}

void ActorStateMachineNode::Init(engine::Container& container) {
  try {
    ActionStateMachine = &container.resolve<ActorAction::Factory>();
    _actionStateMachine = ActionStateMachine->create();
  } catch (const engine::InjectionError& error) {
    // Rethrown with the node's place in the graph in front, so the message shows which node
    // failed.
    throw engine::InjectionError((graph() ? graph()->where(this, "") : std::string("ActorStateMachineNode")) + ": " +
                                 error.what());
  }
  IActor* actor = _actionStateMachine ? _actionStateMachine->Get_actor() : nullptr;
  _playerControl = actor ? actor->GetPlayerControl() : nullptr;
}

void ActorStateMachineNode::AddActionToNode(TypeKey type, ActorAction* action) {
  if (_actionStateMachine) _actionStateMachine->AddAction(type, action);
}

void ActorStateMachineNode::ReconstructConnections() {
  for (engine::GraphNode* child : outputNodes()) {
    auto* binder = dynamic_cast<IActorNodeBinder*>(child);
    if (!binder) continue;
    // The key comes from the child's graph node, not from its runtime instance.
    AddActionToNode(TypeKey::OfInstance(*child), binder->ActionRuntimeInstance());
  }
}

void ActorStateMachineNode::process() {
  // The action ticks before the base class processes the node's data edges.
  if (_actionStateMachine) _actionStateMachine->Tick();
  engine::GraphNode::process();
}

void ActorStateMachineNode::SortOutputs() { throw NotImplementedError(); }

}  // namespace game
