#pragma once
// A step that holds its place in a bot's graph: it runs its children only once
// `completed` is set, and nothing sets it.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"

namespace game {

class HeldPlaceAction : public ActorAction {
 public:
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;

 protected:
  bool completed = false;
};

}  // namespace game
