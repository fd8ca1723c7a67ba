#include "game/composition/actor_graph_mono_installer.h"

#include "engine/core/scene_object.h"
#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "game/actions/actor.h"
#include "game/actions/actor_factory.h"
#include "game/actions/actor_graph_processor.h"
#include "game/composition/bind_actions.h"

namespace game {

void ActorGraphMonoInstaller::installBindings(engine::Container& c) {
  if (!_baseGraph)
    throw engine::InjectionError("ActorGraphMonoInstaller on " + object().name() + ": no _baseGraph; the actor has nothing to run");
  _graph = std::make_unique<engine::Graph>(_baseGraph->instantiate());
  // The actor on the root with its components; without them it cannot be made.
  ActorFactory::InstallActor(c);
  c.bind<engine::Graph>().fromInstance(_graph.get());
  c.bind<ActorGraphProcessor>().fromConstructor<engine::Container, engine::Graph>();
  // Every graph's root machine and sequencers are general actions.
  GeneralBinds(c);
  BindActionGroup(c, "Bind");
  _container = &c;
}

void ActorGraphMonoInstaller::onStart() {
  if (!_container) return;  // never installed: the object has no ObjectContext
  _container->resolve<Actor>().RunStandAlone(*_graph, _container->resolve<ActorGraphProcessor>());
}

}  // namespace game
