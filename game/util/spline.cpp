/*
 * On creation, looks up the PathHolder once, keeps it and builds the curve from it.
 */
#include "game/util/spline.h"

#include "engine/core/scene_object.h"
#include "game/util/catmull_rom_spline.h"

namespace game {

void Spline::onCreate() {
  PathHolder* holder = object().getComponent<PathHolder>();
  pathHolder = holder;
  spline = std::make_shared<CatmullRomSpline>(holder);
}

}  // namespace game
