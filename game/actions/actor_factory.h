#pragma once
// Binds the pooled actor factory `Actor::Factory` (arguments: the character's hub and
// a per-actor copy of a graph). Each pooled actor is a new object "Actor" under
// "Actors" with its own sub-container that holds the actor on that object, exactly one
// vision, locomotion, body and navigation component, each on its own new object, the
// factory of the graph processor and the factories of the actions the graph may use
// (`installActions`). Spawning runs Actor::OnSpawned, despawning Actor::OnDespawned.
//
//   ActorFactory::Bind(sceneContainer, [](engine::Container& c) {
//     BindActionFactory<ActionsStateMachine>(c);
//     ...
//   });
//   Actor* actor = sceneContainer.resolve<Actor::Factory>().create(&hub, &graphCopy);
#include <cstddef>
#include <functional>

namespace engine {
class Container;
}

namespace game {

struct ActorFactory {
  static void Bind(engine::Container& container, std::function<void(engine::Container&)> installActions = {},
                   size_t initialSize = 0);
  // The bindings of one actor's sub-container (without the actions).
  static void InstallActor(engine::Container& actorContainer);
};

}  // namespace game
