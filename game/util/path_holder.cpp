/*
 * Fills Path from the children of the points object on creation, but leaves a list that already
 * has entries alone.
 */
#include "game/util/path_holder.h"

namespace game {

void PathHolder::onCreate() {
  if (Path.empty() && PointsArray) SetPathPoints();
}

void PathHolder::SetPathPoints() {
  Path.clear();
  engine::Transform* points = PointsArray.get();
  if (!points) return;
  for (engine::Transform* child : points->children()) Path.emplace_back(child);
}

}  // namespace game
