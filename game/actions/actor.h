#pragma once
// An actor: the run-time owner of one action graph bound to one character. Actors come
// from a memory pool (Actor::Factory, arguments: the character's hub and the graph);
// spawning hands the character to the actor's components, pushes the graph's
// parameter and value nodes once, builds a fresh ActorGraphProcessor over the graph
// and subscribes to the character's start of dying. Each frame the actor runs the
// processor. When its character starts dying the actor deactivates its own object,
// so that its graph stops, until it is spawned again.
//
// The graph is the caller's per-actor copy and must outlive the actor's use of it.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/factory.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/i_actor.h"

namespace engine {
class Graph;
}

namespace game {

class IActorNavigation;
class IActorArmoury;
class PlayerControl;

class Actor : public engine::Component, public IActor {
 public:
  using Factory = engine::Factory<Actor, IPlayerControl*, engine::Graph*>;
  using Pool = engine::MemoryPool<Actor, IPlayerControl*, engine::Graph*>;
  // Declared for callers that have no graph; not bound.
  using NPSFactory = engine::Factory<Actor, IPlayerControl*>;

  static void describe(engine::TypeBuilder<Actor>& t);

  IActorVision* GetActorVision() const override { return _actorVision; }
  void SetActorVision(IActorVision* value) override { _actorVision = value; }
  IActorLocomotion* GetActorLocomotion() const override { return _actorLocomotion; }
  void SetActorLocomotion(IActorLocomotion* value) override { _actorLocomotion = value; }
  IActorBody* GetActorBody() const override { return _actorBody; }
  void SetActorBody(IActorBody* value) override { _actorBody = value; }
  IActorNavigation* GetActorNavigation() const { return _actorNavigation; }
  IActorArmoury* GetActorArmoury() const { return _actorArmoury; }
  IPlayerControl* GetPlayerControl() const override { return _playerControl; }
  void SetPlayerControl(IPlayerControl* value) override { _playerControl = value; }

  // Raises OnActionChangeToEvent with (from, to).
  void OnActionChangeTo(TypeKey from, TypeKey to) override { OnActionChangeToEvent.raise(from, to); }

  // The pool's spawn callback (see the top of this file for the steps). An error of
  // the graph ends the spawn before the dying handler is subscribed.
  void OnSpawned(IPlayerControl* playerControl, engine::Graph* value, Pool& pool);
  // A stand-alone actor (made by its own installer, no pool and no character): pushes
  // the graph's parameter and value nodes, initialises `standAlone` (its container's
  // processor over that graph) and runs it each frame.
  void RunStandAlone(engine::Graph& value, ActorGraphProcessor& standAlone);
  // The pool's despawn callback.
  void OnDespawned(Pool& pool);
  // Discards the pool's idle actors, then returns this one to the pool.
  void Dispose();
  // The dying handler: unsubscribes itself and deactivates the actor's object.
  void OnPlayerStartDying(IPlayerControl* hub);

  void update() override;
  void onDestroy() override;

  engine::Graph* graph = nullptr;
  std::unique_ptr<ActorGraphProcessor> processor;
  // The concrete hub when _playerControl is one, else null.
  PlayerControl* playerControl = nullptr;

 private:
  void Unsubscribe();
  // Processes once every node of the graph that is not an action node binder.
  static void PushValues(engine::Graph& graph);
  // The stand-alone actor's processor, owned by its container.
  ActorGraphProcessor* _standAloneProcessor = nullptr;

  IPlayerControl* _playerControl = nullptr;
  ActorGraphProcessor::Factory* _actorGraphProcessorFactory = nullptr;
  IActorVision* _actorVision = nullptr;
  IActorLocomotion* _actorLocomotion = nullptr;
  IActorBody* _actorBody = nullptr;
  IActorNavigation* _actorNavigation = nullptr;
  IActorArmoury* _actorArmoury = nullptr;
  Pool* _memoryPool = nullptr;
  // The hub whose dying event holds our handler, and whether its object still lives.
  IPlayerControl* _subscribedTo = nullptr;
  std::shared_ptr<engine::LifeToken> _subscribedLife;
};

}  // namespace game
