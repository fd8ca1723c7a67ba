#pragma once
// The old root node of actor graphs, kept so that old graphs still run. It is a plain
// graph node, not an action: Init makes a plain ActorAction through the base-action
// factory as its machine, the nodes wired to its outputs ("In 0", "In 1", ...) become
// that machine's children, and processing the node ticks the machine.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/factory.h"
#include "engine/graph/graph_node.h"
#include "game/actions/actor_action.h"
#include "game/actions/i_actor_node_binder.h"

namespace game {

class IPlayerControl;

class ActorStateMachineNode : public engine::GraphNode, public IActorNodeBinder {
 public:
  static void describe(engine::TypeBuilder<ActorStateMachineNode>& t) {
    t.field("portCount", &ActorStateMachineNode::portCount);
  }

  ActorStateMachineNode();
  ~ActorStateMachineNode() override;

  std::string name() const { return "Actor State Machine/ DEPRICATED"; }

  // Never set: the machine is `_actionStateMachine`.
  ActorAction* ActionRuntimeInstance() const override { return _actionRuntimeInstance; }
  void Init(engine::Container& container) override;
  void AddActionToNode(TypeKey type, ActorAction* action) override;
  void ReconstructConnections() override;
  // Ticks the machine, then the framework's default step.
  void process() override;
  // Not provided: NotImplementedError.
  void SortOutputs();

  ActorAction* GetMachine() const { return _actionStateMachine.get(); }
  IPlayerControl* GetPlayerControl() const { return _playerControl; }

  std::vector<ActorAction*> node;  // the output ports; carry nothing
  int portCount = 1;
  std::vector<std::any> values;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  IPlayerControl* _playerControl = nullptr;
  ActorAction::Factory* ActionStateMachine = nullptr;  // the base-action factory
  std::unique_ptr<ActorAction> _actionStateMachine;
  ActorAction* _actionRuntimeInstance = nullptr;
};

}  // namespace game
