#pragma once
// The arms' view of interaction objects: each tick an arm state asks its actor's vision
// to run the interactions-around perception; the answer arrives at the vision's next
// step and replaces `found` (the objects of the colliders found, possibly none).
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/actions/actor_action.h"
#include "game/actions/i_actor_vision.h"
#include "game/actions/interactions_around_perception.h"
#include "game/util/null_reference_error.h"

namespace game {

inline void AskInteractionsAround(const ActorAction& action,
                                  std::optional<std::vector<engine::Ref<engine::SceneObject>>>& found) {
  IActorVision* vision = action.Get_actorVision();
  if (!vision) throw NullReferenceError(action.name() + ": the actor has no vision");
  auto* into = &found;
  vision->Filter<InteractionsAroundPerception>([into](const std::vector<engine::Collider*>& colliders) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    objects.reserve(colliders.size());
    for (engine::Collider* c : colliders)
      if (c) objects.emplace_back(c->object());
    *into = std::move(objects);
  });
}

}  // namespace game
