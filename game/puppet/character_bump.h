#pragma once
// Holds the character's bump object, which the hub switches on and off.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class CharacterBump : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<CharacterBump>& t) { t.field("BumpObject", &CharacterBump::BumpObject); }

  engine::Ref<engine::SceneObject> BumpObject;
};

}  // namespace game
