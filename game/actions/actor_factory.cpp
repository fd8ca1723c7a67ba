/*
 * Describes to the container how a pooled actor is built and what happens when it is taken out or
 * put back. Each actor gets its own sub-container, filled by InstallActor and then by the caller's
 * action bindings, so actors do not share parts.
 */
#include "game/actions/actor_factory.h"

#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "game/actions/actor.h"
#include "game/actions/actor_body.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/actor_locomotion.h"
#include "game/actions/actor_navigation.h"
#include "game/actions/actor_vision.h"
#include "game/combat/actor_armoury.h"

namespace game {

void ActorFactory::InstallActor(engine::Container& c) {
  // Each part is bound under its interface as well as its class, because Actor and ActorAction ask
  // for interface pointers.
  c.bindInterfacesAndSelfTo<Actor, IActor>().fromNewComponentOnRoot();
  c.bindInterfacesAndSelfTo<ActorVision, IActorVision>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorLocomotion, IActorLocomotion>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorBody, IActorBody>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorNavigation, IActorNavigation>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorArmoury, IActorArmoury>().fromNewComponentOnNewObject();
  // A factory is bound instead of a processor because Actor::OnSpawned makes a new one for each
  // graph it is given.
  c.bindFactory<ActorGraphProcessor, engine::Graph*>();
}

void ActorFactory::Bind(engine::Container& container, std::function<void(engine::Container&)> installActions,
                        size_t initialSize) {
  // The lambda holds its own copy of installActions, as it can run after Bind has returned.
  container.bindFactory<Actor, IPlayerControl*, engine::Graph*>()
      .fromSubContainer("Actor", "Actors",
                        [installActions](engine::Container& c) {
                          InstallActor(c);
                          if (installActions) installActions(c);
                        })
      .fromSceneObjectPool(initialSize)
      .onSpawn([](Actor& actor, IPlayerControl* hub, engine::Graph* graph, Actor::Pool& pool) {
        actor.OnSpawned(hub, graph, pool);
      })
      .onDespawn([](Actor& actor, Actor::Pool& pool) { actor.OnDespawned(pool); });
}

}  // namespace game
