#pragma once
// A designer-set binding of a scene object to one of a graph's parameters, by name.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

namespace game {

struct GraphParameter {
  static void describe(engine::TypeBuilder<GraphParameter>& t) {
    t.field("Name", &GraphParameter::Name);
    t.field("Object", &GraphParameter::Object);
  }

  std::string Name;
  engine::Ref<engine::SceneObject> Object;
};

}  // namespace game
