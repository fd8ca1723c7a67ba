#pragma once
// The drawing record of one ray of the vision cone: where it starts, where its drawn
// line ends and its colour (red when the ray hit something, white otherwise).
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace game {

struct RayToDraw {
  engine::Vector3 start;
  engine::Vector3 end;
  engine::Color color = engine::Color::white();
};

}  // namespace game
