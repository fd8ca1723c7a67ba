/*
 * Turns the two grids of a cell map into a placed level in one pass at start. The path grid
 * creates new objects under this one, while the role grid only moves objects that already exist in
 * the scene. The map must have parsed its grids by then, and the navigation mesh is built last so
 * that it sees the final layout.
 */
#include "game/levels/tiles/grid_spawner.h"

#include <fmt/format.h>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/levels/tiles/action_point_type.h"
#include "game/levels/tiles/tile_map2_0.h"
#include "game/levels/tiles/tiles_content_error.h"

namespace game {

void GridSpawner::describe(engine::TypeBuilder<GridSpawner>& t) {
  t.field("_tileMap20", &GridSpawner::_tileMap20);
  t.field("_cellPrefab", &GridSpawner::_cellPrefab);
  t.field("_torchPrefab", &GridSpawner::_torchPrefab);
  t.field("_dissolvers", &GridSpawner::_dissolvers);
  t.field("_startPaltform", &GridSpawner::_startPaltform);
  t.field("_endPlatfrom", &GridSpawner::_endPlatfrom);
  t.field("_gem", &GridSpawner::_gem);
}

namespace {
void PlaceAt(engine::SceneObject* object, engine::Vector3 at) {
  // An unset reference is skipped, so a level may leave out its gem or a platform.
  if (object) object->transform().setPosition(at);
}
}  // namespace

void GridSpawner::onStart() {
  TileMap2_0* map = _tileMap20.get();
  if (!map) ThrowTilesContentError(*this, "GridSpawner", "_tileMap20", "no cell map");
  // Works on a copy because entries are popped as they are placed; `_dissolvers` keeps the
  // authored list.
  _dissolversStack.assign(_dissolvers.begin(), _dissolvers.end());

  for (size_t i = 0; i < map->_path.size(); ++i)
    for (size_t j = 0; j < map->_path[i].size(); ++j) {
      if (map->_path[i][j] != 1) continue;
      // Checked only once a path cell turns up, so a map without path cells needs no template.
      if (!_cellPrefab) ThrowTilesContentError(*this, "GridSpawner", "_cellPrefab", "the map has path cells but no cell template");
      engine::InstantiateOptions options;
      options.parent = &object();
      options.position = map->TransformCellPoisition(static_cast<int32_t>(i), static_cast<int32_t>(j));
      engine::instantiate(world(), *_cellPrefab, options);
    }

  for (size_t i = 0; i < map->_cells.size(); ++i)
    for (size_t j = 0; j < map->_cells[i].size(); ++j) {
      const int32_t role = map->_cells[i][j];
      if (role < 0) continue;
      const auto ci = static_cast<int32_t>(i);
      const auto cj = static_cast<int32_t>(j);
      switch (static_cast<ActionPointType>(role)) {
        case ActionPointType::DISSOLVER:
          if (_dissolversStack.empty())
            ThrowTilesContentError(*this, "GridSpawner", "_dissolvers",
                                   fmt::format("fewer dissolvers than DISSOLVER cells (cell [{0}][{1}] has none left)", i, j));
          // Cells are scanned column by column. With three dissolvers, the first DISSOLVER cell
          // gets entry 2, the next entry 1, then entry 0; a fourth such cell is a content error.
          PlaceAt(_dissolversStack.back().get(), map->TransformCellPoisition(ci, cj));
          _dissolversStack.pop_back();
          break;
        // There is one gem object, so with several GEM cells it ends up on the last one scanned.
        // The same holds for each platform.
        case ActionPointType::GEM: PlaceAt(_gem.get(), map->TransformCellPoisition(ci, cj)); break;
        case ActionPointType::END_PLATFORM: PlaceAt(_endPlatfrom.get(), map->TransformCellPoisitionAnchorDown(ci, cj)); break;
        case ActionPointType::START_PLATFORM: PlaceAt(_startPaltform.get(), map->TransformCellPoisitionAnchorDown(ci, cj)); break;
        default: break;
      }
    }

  if (engine::NavMeshSurface* surface = object().getComponent<engine::NavMeshSurface>()) surface->buildNavMesh();
}

}  // namespace game
