#pragma once
// The share of a list of objects a level asks for: 60 % of them, rounded to the nearest
// whole number (7 objects ask for 4, 5 for 3).
//
//   {"type": "CollisionCounter", "_allObjects": [{"ref": "Pin1"}, {"ref": "Pin2"}]}
#include <cmath>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class CollisionCounter : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> _allObjects;

  int GetCountPercentObjects() const {
    // Halves round to the even neighbour, as the engine's rounding does.
    return static_cast<int>(std::nearbyint(static_cast<double>(_allObjects.size()) * 0.6));
  }

  static void describe(engine::TypeBuilder<CollisionCounter>& t) { t.field("_allObjects", &CollisionCounter::_allObjects); }
};

}  // namespace game
