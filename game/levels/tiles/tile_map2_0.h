#pragma once
// A cell map that lays out a level: a grid of cell roles (start and end platforms,
// dissolvers, gems; -1 = empty) and a grid of path cells, both authored as JSON texts
// (an array of columns, each an array of rows) and read when the map is created. The
// map is centred on its position along x and starts at it along z.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/levels/tiles/action_point_type.h"
#include "game/levels/tiles/draw_mode.h"

namespace game {

class TileMap2_0 : public engine::Component {
 public:
  using Grid = std::vector<std::vector<int32_t>>;

  TileMap2_0();
  static void describe(engine::TypeBuilder<TileMap2_0>& t);

  void onCreate() override;

  // i = column, j = row: the cell's centre.
  engine::Vector3 TransformCellPoisition(int32_t i, int32_t j) const;
  // The cell's near and far edge along z.
  engine::Vector3 TransformCellPoisitionAnchorDown(int32_t i, int32_t j) const;
  engine::Vector3 TransformCellPoisitionAnchorUp(int32_t i, int32_t j) const;
  engine::Vector3 InverseOgrePoint(engine::Vector3 point) const;

  // Reads a grid from its JSON text; `field` names it in the error.
  Grid ParseGrid(const std::string& json, const char* field) const;

  Grid _cells;
  Grid _path;
  std::string _jsonPathArray;
  std::string _jsonCellsArray;
  engine::Color _color = engine::Color::white();
  int32_t COLUMNS_NUM = 100;
  int32_t ROWS_NUM = 100;
  float CELL_SIZE = 0.2f;
  engine::Vector3 MarkerPosition{};
  game::DrawMode DrawMode = game::DrawMode::ROLE;
  ActionPointType PointType = ActionPointType::START_PLATFORM;
};

}  // namespace game
