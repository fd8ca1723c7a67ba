#pragma once
// A spawn area: the world box around the locator's position and its mesh. Random
// points on the ground plane (y = 0) inside it are tried until a box of the asked
// half extents around one touches no collider of the layer mask.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "game/composition/i_spawn_locator.h"

namespace game {

class AreaLocator : public engine::Component, public ISpawnLocator {
 public:
  static void describe(engine::TypeBuilder<AreaLocator>&) {}

  // Tries a point, then retries up to `iterationsLimit` times; the retry after those
  // is made but not used. Without a mesh on the object there is no area: nothing.
  std::optional<std::pair<engine::Vector3, engine::Vector3>> GetAvailableSpawnLocation(
      engine::Vector3 halfExtension, uint32_t layerMask, int iterationsLimit) override;

  // The last computed box, kept for drawing: 8 corners (top face first) and 12 edges.
  std::vector<engine::Vector3> vertices;
  std::vector<int> indexes;
};

}  // namespace game
