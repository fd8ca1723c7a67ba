#pragma once
// What a character touched when it entered the trigger volume of a pick-up.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

struct PickedData {
  engine::Ref<engine::SceneObject> objectThatPicked;
};

}  // namespace game
