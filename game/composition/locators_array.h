#pragma once
// A designer-set array of scene objects.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class LocatorsArray : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<LocatorsArray>& t) { t.field("array", &LocatorsArray::array); }

  std::vector<engine::Ref<engine::SceneObject>> array;
};

}  // namespace game
