#pragma once
// A steering strategy of the input hub: turns the pointer's offset from its first
// touch point into the steering vector. Both positions are screen pixels.
#include "engine/math/vector2.h"

namespace game {

class IPlayerInput {
 public:
  virtual ~IPlayerInput() = default;
  virtual engine::Vector2 GetDirection(engine::Vector2 newPos, engine::Vector2 previousPos) = 0;
};

}  // namespace game
