#pragma once
// Builds a Catmull-Rom spline over the PathHolder of its own object.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/util/i_spline.h"
#include "game/util/path_holder.h"

namespace game {

class Spline : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Spline>& t) {
    t.field("isLooping", &Spline::isLooping);
    t.field("draw", &Spline::draw);
  }

  // Takes the object's PathHolder; without one the spline cannot be built and the
  // error names "pathHolder".
  void onCreate() override;

  std::shared_ptr<ISpline> spline;
  engine::Ref<PathHolder> pathHolder;
  bool isLooping = true;
  bool draw = true;  // an editor aid: show the curve
};

}  // namespace game
