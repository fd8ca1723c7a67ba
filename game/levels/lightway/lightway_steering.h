#pragma once
// How a follower steers along a navigation path: at the path's second corner (the first
// is where the path starts on the mesh), by the horizontal offset from its body centre,
// x to world x and y to world z, not normalised.
#include "engine/math/vector2.h"
#include "engine/navigation/nav_path.h"
#include "game/puppet/i_player_control.h"

namespace game {

inline engine::Vector2 OffsetToSecondCorner(const IPlayerControl& character, const engine::NavPath& path) {
  const engine::Vector3 offset = path.corners[1] - character.GetBodyCenter();
  return {offset.x, offset.z};
}

}  // namespace game
