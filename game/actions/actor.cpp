#include "game/actions/actor.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/puppet/i_player_control.h"
#include "engine/graph/graph.h"
#include "game/actions/actor_hub_access.h"
#include "game/actions/i_actor_body.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/actions/i_actor_navigation.h"
#include "game/actions/i_actor_node_binder.h"
#include "game/actions/i_actor_vision.h"
#include "game/combat/i_actor_armoury.h"

namespace game {

void Actor::describe(engine::TypeBuilder<Actor>& t) {
  t.inject("ActorGraphProcessor", &Actor::_actorGraphProcessorFactory);
  t.inject("_actorVision", &Actor::_actorVision);
  t.inject("_actorLocomotion", &Actor::_actorLocomotion);
  t.inject("_actorBody", &Actor::_actorBody);
  t.inject("_actorNavigation", &Actor::_actorNavigation);
  t.inject("_actorArmoury", &Actor::_actorArmoury);
}

void Actor::OnSpawned(IPlayerControl* value, engine::Graph* graphCopy, Pool& pool) {
  // An actor added by hand, outside its container, has none of its parts.
  if (!_actorGraphProcessorFactory || !_actorArmoury)
    throw std::logic_error("Actor on " + object().name() +
                           ": not injected (no graph processor factory or armoury); actors come from Actor::Factory");
  Unsubscribe();  // a handler left from an earlier spawn must not fire for this one
  _playerControl = value;
  _memoryPool = &pool;
  playerControl = ActorHubAccess::Concrete(value);

  if (_actorVision) _actorVision->SetPlayerControl(value);
  if (_actorLocomotion) _actorLocomotion->SetPlayerControl(value);
  if (_actorBody) _actorBody->SetPlayerControl(value);
  _actorArmoury->SetPlayerControl(value);
  if (_actorNavigation) _actorNavigation->SetPlayerControl(value);

  graph = graphCopy;
  processor.reset();
  _standAloneProcessor = nullptr;
  if (graph) {
    PushValues(*graph);
    // Kept only once every runtime instance is made and linked: a graph that failed
    // to build is not run.
    std::unique_ptr<ActorGraphProcessor> made = _actorGraphProcessorFactory->create(graph);
    made->Init();
    processor = std::move(made);
  }

  if (value) {
    ActorHubAccess::SubscribeStartDying(*value, *this);
    _subscribedTo = value;
    // The hub's own life, not its object's: a hub destroyed before its object must
    // not be called back once it is gone.
    auto* hub = dynamic_cast<engine::Referable*>(value);
    if (!hub) throw std::logic_error("Actor: the hub must be a component (its life decides when to unsubscribe)");
    _subscribedLife = hub->lifeToken();
  }
}

void Actor::RunStandAlone(engine::Graph& value, ActorGraphProcessor& standAlone) {
  graph = &value;
  processor.reset();
  _standAloneProcessor = nullptr;
  PushValues(value);
  standAlone.Init();
  _standAloneProcessor = &standAlone;
}

void Actor::PushValues(engine::Graph& graph) {
  graph.processAll([](const engine::GraphNode& node) { return dynamic_cast<const IActorNodeBinder*>(&node) == nullptr; });
}

void Actor::OnDespawned(Pool&) { engine::Log::info("test"); }

void Actor::Dispose() {
  if (!_memoryPool) return;
  Pool& pool = *_memoryPool;
  pool.clearIdle();
  pool.despawn(*this);
}

void Actor::OnPlayerStartDying(IPlayerControl*) {
  Unsubscribe();
  object().setActive(false);
}

void Actor::update() {
  if (processor)
    processor->Run();
  else if (_standAloneProcessor)
    _standAloneProcessor->Run();
}

void Actor::onDestroy() { Unsubscribe(); }

void Actor::Unsubscribe() {
  if (_subscribedTo && _subscribedLife && _subscribedLife->alive)
    ActorHubAccess::UnsubscribeStartDying(*_subscribedTo, *this);
  _subscribedTo = nullptr;
  _subscribedLife.reset();
}

}  // namespace game
