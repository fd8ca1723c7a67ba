#pragma once
// A graph node that takes part in the actor runtime: it creates its runtime instance
// from the actor's container and links the runtime instances of the nodes wired to
// its outputs as that instance's children.
#include "game/actions/type_key.h"

namespace engine {
class Container;
}

namespace game {

class ActorAction;

class IActorNodeBinder {
 public:
  virtual ~IActorNodeBinder() = default;

  // The runtime instance made by Init; null for a node without any edge.
  virtual ActorAction* ActionRuntimeInstance() const = 0;
  virtual void Init(engine::Container& container) = 0;
  virtual void AddActionToNode(TypeKey type, ActorAction* action) = 0;
  virtual void ReconstructConnections() = 0;
};

}  // namespace game
