/*
 * Turns the action nodes of a graph into running instances and passes start and end down the
 * resulting tree. Init gets an object of the node's own class from the container, copies the
 * node's settings onto it and keeps it; ReconstructConnections then hands the children's instances
 * to the parent's. Init must have run on all nodes before that, because a parent without an
 * instance ignores its children and a child without one is handed over as null.
 */
#include "game/actions/actor_action.h"

#include <typeindex>

#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/actions/i_actor.h"
#include "game/actions/i_actor_body.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/actions/i_actor_navigation.h"
#include "game/actions/i_actor_vision.h"
#include "game/combat/i_actor_armoury.h"
#include "game/util/invalid_cast_error.h"
#include "game/util/null_reference_error.h"

namespace game {

void ActorAction::describe(engine::TypeBuilder<ActorAction>& t) {
  t.inject("_actor", &ActorAction::_actor);
  t.inject("_actorLocomotion", &ActorAction::_actorLocomotion);
  t.inject("_actorBody", &ActorAction::_actorBody);
  t.inject("_actorVision", &ActorAction::_actorVision);
  t.inject("_actorNavigation", &ActorAction::_actorNavigation);
  t.inject("_actorArmoury", &ActorAction::_actorArmoury);
  t.field("portCount", &ActorAction::portCount);
}

// A node owns its instance, so the raw pointers back to the node, in NodeInstance and in the event
// handlers, stay valid for the instance's whole life.
ActorAction::~ActorAction() = default;

TransitionPtr ActorAction::OnStart() {
  if (ActorAction* current = CurrentAction()) current->OnStart();
  OnStartAction.raise();
  OnStartActionInstance.raise(this);
  return nullptr;
}

TransitionPtr ActorAction::OnEnd() {
  // The child has to end before the pointer to it is cleared, or it would miss its OnEnd.
  if (ActorAction* current = CurrentAction()) current->OnEnd();
  SetCurrentAction(nullptr);
  OnEndAction.raise();
  OnEndActionInstance.raise(this);
  return nullptr;
}

void ActorAction::declarePorts(engine::PortBuilder& ports) {
  ports.flowInput("input", typeid(ActorAction));
  ports.dynamicOutputs("Out ", portCount, typeid(ActorAction));
}

std::string ActorAction::Where() const {
  return graph() ? graph()->where(this, "") : TypeKey::OfInstance(*this).Name();
}

void ActorAction::Init(engine::Container& container) {
  if (!hasInputNodes() && !hasOutputNodes()) return;
  const RawInstance raw = CreateRuntimeInstance(container);
  try {
    // The object is still a raw pointer here, so a failed copy has to destroy it by hand.
    // CastRuntimeInstance stays outside the try because it destroys the object itself on failure;
    // inside, that would happen twice.
    ReflectFields(raw);
  } catch (...) {
    raw.type->destroy(raw.object);
    throw;
  }
  std::unique_ptr<ActorAction> instance = CastRuntimeInstance(raw);
  _actionRuntimeInstance = std::move(instance);
  LinkInstances(*_actionRuntimeInstance, *this);
}

ActorAction::RawInstance ActorAction::CreateRuntimeInstance(engine::Container& container) {
  RawInstance raw;
  try {
    engine::FactoryBase& factory = container.factoryFor(std::type_index(typeid(*this)));
    // The node deletes its instance through a unique_ptr, so a factory that also kept the object
    // would be left with a dangling pointer.
    if (factory.keepsProducts())
      throw engine::InjectionError("the factory of an action must make new instances, not pool them");
    raw.object = factory.createErased();
    raw.type = engine::TypeRegistry::global().find(factory.product());
  } catch (const engine::InjectionError& error) {
    // The container names what is missing; add where in which graph it was needed.
    throw engine::InjectionError(Where() + ": " + error.what());
  }
  if (!raw.object) throw NullReferenceError(Where() + ": the node is not registered in the scene installer");
  if (!raw.type) throw InvalidCastError(Where() + ": the runtime instance's class is not registered");
  return raw;
}

void ActorAction::ReflectFields(const RawInstance& rawRuntimeInstance) const {
  // The factory is found by the node's class, so the instance is of that class too; a
  // node whose graph names another class than its own would lose its settings.
  const engine::TypeInfo* nodeType = typeInfo() ? typeInfo() : engine::TypeRegistry::global().find(typeid(*this));
  if (!nodeType || nodeType != rawRuntimeInstance.type)
    throw InvalidCastError(Where() + ": the runtime instance is a " + rawRuntimeInstance.type->name + ", not a " +
                           (nodeType ? nodeType->name : engine::typeNameOf(typeid(*this))) +
                           "; the node's settings cannot be copied to it");
  // The cast to void gives the start of the complete object, which can differ from this under
  // multiple inheritance; the target is likewise a pointer to the product class.
  Exposed::Copy(*nodeType, rawRuntimeInstance.object, dynamic_cast<const void*>(this));
}

std::unique_ptr<ActorAction> ActorAction::CastRuntimeInstance(const RawInstance& rawRuntimeInstance) const {
  // A void pointer carries no base class offset, so upcast must find the ActorAction part before
  // the static_cast below can be valid. Destruction still takes the original pointer.
  void* cast = rawRuntimeInstance.type->upcast(rawRuntimeInstance.object, typeid(ActorAction));
  if (!cast) {
    rawRuntimeInstance.type->destroy(rawRuntimeInstance.object);
    throw InvalidCastError(Where() + ": the runtime instance (" + rawRuntimeInstance.type->name +
                           ") is not an ActorAction");
  }
  return std::unique_ptr<ActorAction>(static_cast<ActorAction*>(cast));
}

void ActorAction::LinkInstances(ActorAction& runtimeInstance, ActorAction& graphInstance) {
  runtimeInstance.NodeInstance = &graphInstance;
  ActorAction* node = &graphInstance;
  runtimeInstance.OnStartAction.subscribe(node, [node] { node->OnStartAction.raise(); });
  runtimeInstance.OnEndAction.subscribe(node, [node] { node->OnEndAction.raise(); });
}

void ActorAction::AddActionToNode(TypeKey type, ActorAction* action) {
  if (_actionRuntimeInstance) _actionRuntimeInstance->AddAction(type, action);
}

void ActorAction::ReconstructConnections() {
  for (engine::GraphNode* child : outputNodes()) {
    auto* binder = dynamic_cast<IActorNodeBinder*>(child);
    if (!binder) continue;
    // ReflectFields has made sure that node and instance share a class, so the node's class can
    // serve as the instance's key. Two children of one class arrive with equal keys.
    AddActionToNode(TypeKey::OfInstance(*child), binder->ActionRuntimeInstance());
  }
}

}  // namespace game
