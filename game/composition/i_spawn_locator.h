#pragma once
// Answers where a character of a given size can stand: (position, rotation as Euler
// angles in degrees), or nothing.
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/math/vector3.h"

namespace game {

class ISpawnLocator {
 public:
  virtual ~ISpawnLocator() = default;
  virtual std::optional<std::pair<engine::Vector3, engine::Vector3>> GetAvailableSpawnLocation(
      engine::Vector3 halfExtension, uint32_t layerMask, int iterationsLimit) = 0;
};

}  // namespace game
