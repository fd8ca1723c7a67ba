#pragma once
// The base of every action and of every action node of an actor graph.
//
// In a graph file each node is an action class; an edge from a node's output port
// "Out i" to another node's "input" makes the second node a child of the first. When
// an actor is set up, every action node with an edge gets a runtime instance of its
// own class, created through the class's factory in the actor's container (which
// injects the actor references), with the node's Exposed settings copied onto it; the
// instances are then linked into a hierarchy of machines (Init, ReconstructConnections).
// Graph nodes hold designer data; runtime instances run.
//
// Every concrete action class declares its own nested factory,
//   using Factory = engine::Factory<ActorWait>;
// and is registered by name (TypeRegistry add<ActorWait, ActorAction>("ActorWait")).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/di/factory.h"
#include "game/actions/i_actor_node_binder.h"
#include "game/actions/state_machine.h"

namespace engine {
class Container;
class PortBuilder;
}  // namespace engine

namespace game {

class ActorAction : public StateMachine<ActorAction>, public IActorNodeBinder {
 public:
  using Factory = engine::Factory<ActorAction>;
  static void describe(engine::TypeBuilder<ActorAction>& t);

  ActorAction() = default;
  ~ActorAction() override;

  // The node's display name in the graph editor (shown to designers only).
  virtual std::string name() const { return "ActorAction"; }
  // The node's style in the graph editor.
  virtual std::string style() const { return "TestType"; }
  // True for classes whose graph node does something of its own when processed (a
  // class that overrides process() or onProcess() says so here). The processor skips
  // the other action nodes unless data flows into or out of them through an edge.
  virtual bool HasProcessStep() const { return false; }

  IActor* Get_actor() const override { return _actor; }
  void Set_actor(IActor* value) override { _actor = value; }
  IActorLocomotion* Get_actorLocomotion() const override { return _actorLocomotion; }
  void Set_actorLocomotion(IActorLocomotion* value) override { _actorLocomotion = value; }
  IActorBody* Get_actorBody() const override { return _actorBody; }
  void Set_actorBody(IActorBody* value) override { _actorBody = value; }
  IActorVision* Get_actorVision() const override { return _actorVision; }
  void Set_actorVision(IActorVision* value) override { _actorVision = value; }
  IActorNavigation* Get_actorNavigation() const override { return _actorNavigation; }
  void Set_actorNavigation(IActorNavigation* value) override { _actorNavigation = value; }
  IActorArmoury* Get_actorArmoury() const override { return _actorArmoury; }
  void Set_actorArmoury(IActorArmoury* value) override { _actorArmoury = value; }

  // Starts the current child if there is one, then invokes OnStartAction and
  // OnStartActionInstance.
  TransitionPtr OnStart() override;
  // Ends the current child if there is one and clears it (a restart begins with the
  // first child again), then invokes OnEndAction and OnEndActionInstance.
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return nullptr; }
  TransitionPtr OnResume() override { return nullptr; }
  // The machine tick over this action's own children.
  TransitionPtr Tick() override { return StateMachine::Tick(); }

  // --- The actor runtime (IActorNodeBinder), called on graph nodes ------------------
  ActorAction* ActionRuntimeInstance() const override { return _actionRuntimeInstance.get(); }
  // Creates the runtime instance: a node without any edge gets none. Failures name the
  // graph file and the node.
  void Init(engine::Container& container) override;
  void AddActionToNode(TypeKey type, ActorAction* action) override;
  // Adds the runtime instances of the action nodes wired to this node's outputs, in
  // port order, then edge order, to this node's runtime instance; "Out 0" first.
  void ReconstructConnections() override;

  // The steps of Init.
  struct RawInstance {
    void* object = nullptr;                // a pointer to the product class
    const engine::TypeInfo* type = nullptr;  // the product class
  };
  RawInstance CreateRuntimeInstance(engine::Container& container);
  // Copies the node's Exposed settings to the instance; throws InvalidCastError naming
  // the node when the instance is not of the node's own class.
  void ReflectFields(const RawInstance& rawRuntimeInstance) const;
  std::unique_ptr<ActorAction> CastRuntimeInstance(const RawInstance& rawRuntimeInstance) const;
  void LinkInstances(ActorAction& runtimeInstance, ActorAction& graphInstance);

  // On a runtime instance: the graph node it was made from.
  ActorAction* NodeInstance = nullptr;
  // The input port; carries nothing the actions use.
  ActorAction* input = nullptr;
  // The output ports; carry nothing the actions use.
  std::vector<ActorAction*> output;
  // Output ports offered: max(portCount, connected edges + 1), stored back here.
  int portCount = 1;
  // Data pushed through the output ports; not read by any action.
  std::vector<std::any> values;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
  // "<file>: node '<id>' (<class>)" for messages; the class name outside a graph.
  std::string Where() const;

  // The actor and its components, injected into the runtime instance; empty on nodes.
  IActor* _actor = nullptr;
  IActorLocomotion* _actorLocomotion = nullptr;
  IActorBody* _actorBody = nullptr;
  IActorVision* _actorVision = nullptr;
  IActorNavigation* _actorNavigation = nullptr;
  IActorArmoury* _actorArmoury = nullptr;

 private:
  std::unique_ptr<ActorAction> _actionRuntimeInstance;
};

}  // namespace game
