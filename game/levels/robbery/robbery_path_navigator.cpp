/*
 * Builds the navigation mesh once and then refreshes it on a fixed schedule of game time.
 */
#include "game/levels/robbery/robbery_path_navigator.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace game {

void RobberyPathNavigator::describe(engine::TypeBuilder<RobberyPathNavigator>& t) {
  t.field("_period", &RobberyPathNavigator::_period);
  t.field("_nextActionTime", &RobberyPathNavigator::_nextActionTime);
}

void RobberyPathNavigator::onStart() {
  _navMeshSurface = object().getComponent<engine::NavMeshSurface>();
  // The error is logged once; update() then finds no surface and does nothing.
  if (!_navMeshSurface) {
    engine::Log::error("RobberyPathNavigator on {0}: no NavMeshSurface beside it", object().name());
    return;
  }
  _navMeshSurface->buildNavMesh();
}

void RobberyPathNavigator::update() {
  engine::NavMeshSurface* surface = _navMeshSurface.get();
  // A zero or negative period turns the refresh off.
  if (!surface || !(_period > 0)) return;
  if (world().time().time() > _nextActionTime) {
    // Advanced by one period, not set to the current time, which keeps the schedule even. With a
    // period of 1 and a first update at 5.3, six frames in a row rebuild, until the next time is
    // 6.
    _nextActionTime += _period;
    surface->updateChangedNavMesh();
    ++rebuilds;
  }
}

}  // namespace game
