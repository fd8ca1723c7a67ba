#pragma once
// The knots of a closed path: the children of `PointsArray`, in order, listed in `Path`.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class PathHolder : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PathHolder>& t) {
    t.field("PointsArray", &PathHolder::PointsArray);
    t.field("Path", &PathHolder::Path);
  }

  // An authored holder that names only its points object gets its knots from it.
  void onCreate() override;
  // Path = the children of PointsArray, in order (empty without PointsArray).
  void SetPathPoints();

  engine::Ref<engine::Transform> PointsArray;
  std::vector<engine::Ref<engine::Transform>> Path;
};

}  // namespace game
