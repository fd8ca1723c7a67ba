/*
 * Parses the two authored JSON texts into integer grids and converts grid indices into world
 * positions. onCreate replaces the constructor's default grids, after which other code reads
 * `_path` and `_cells` directly and asks the Transform methods where a cell lies. Both grids are
 * indexed by column first, then row.
 */
#include "game/levels/tiles/tile_map2_0.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/transform.h"
#include "game/levels/tiles/tiles_content_error.h"

namespace game {

// The grid sizes are members declared after the grids, so the path grid is sized here.
TileMap2_0::TileMap2_0() : _cells(100, std::vector<int32_t>(100, -1)) {
  _path.assign(static_cast<size_t>(COLUMNS_NUM), std::vector<int32_t>(static_cast<size_t>(ROWS_NUM), 0));
}

void TileMap2_0::describe(engine::TypeBuilder<TileMap2_0>& t) {
  t.field("_jsonPathArray", &TileMap2_0::_jsonPathArray);
  t.field("_jsonCellsArray", &TileMap2_0::_jsonCellsArray);
  t.field("_color", &TileMap2_0::_color);
  t.field("COLUMNS_NUM", &TileMap2_0::COLUMNS_NUM);
  t.field("ROWS_NUM", &TileMap2_0::ROWS_NUM);
  t.field("CELL_SIZE", &TileMap2_0::CELL_SIZE);
  t.field("MarkerPosition", &TileMap2_0::MarkerPosition);
  t.field("DrawMode", &TileMap2_0::DrawMode);
  t.field("PointType", &TileMap2_0::PointType);
}

// Throws a content error naming the field at the first fault, so a caller never receives a partial
// grid. Columns may differ in length, and the sizes are not compared with COLUMNS_NUM or ROWS_NUM.
TileMap2_0::Grid TileMap2_0::ParseGrid(const std::string& json, const char* field) const {
  nlohmann::json document;
  try {
    // An empty text is not valid JSON, so it is reported as malformed too.
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& ex) {
    ThrowTilesContentError(*this, "TileMap2_0", field, std::string("malformed JSON: ") + ex.what());
  }
  if (!document.is_array()) ThrowTilesContentError(*this, "TileMap2_0", field, "expected an array of columns");
  Grid grid;
  for (size_t i = 0; i < document.size(); ++i) {
    const nlohmann::json& column = document[i];
    if (!column.is_array()) ThrowTilesContentError(*this, "TileMap2_0", field, fmt::format("column {0} is not an array", i));
    std::vector<int32_t>& out = grid.emplace_back();
    for (size_t j = 0; j < column.size(); ++j) {
      // The check is on the JSON type: 1 passes, while 1.0, true and "1" are rejected.
      if (!column[j].is_number_integer())
        ThrowTilesContentError(*this, "TileMap2_0", field, fmt::format("cell [{0}][{1}] is not an integer", i, j));
      out.push_back(column[j].get<int32_t>());
    }
  }
  return grid;
}

void TileMap2_0::onCreate() {
  _path = ParseGrid(_jsonPathArray, "_jsonPathArray");
  _cells = ParseGrid(_jsonCellsArray, "_jsonCellsArray");
}

engine::Vector3 TileMap2_0::TransformCellPoisition(int32_t i, int32_t j) const {
  const float s = CELL_SIZE;
  const engine::Vector3 p = transform().position();
  // With the default 100 columns of 0.2 and the map at the origin, column 0 has its centre at x =
  // 0.1 - 10 = -9.9 and column 99 at 9.9; row 0 lies at z = 0.1.
  return {s / 2 + s * static_cast<float>(i) - s * static_cast<float>(COLUMNS_NUM) / 2 + p.x, p.y, s / 2 + s * static_cast<float>(j) + p.z};
}

engine::Vector3 TileMap2_0::TransformCellPoisitionAnchorDown(int32_t i, int32_t j) const {
  engine::Vector3 v = TransformCellPoisition(i, j);
  // Half a cell back from the centre: for row 0 in that example, z goes from 0.1 to 0.
  v.z -= CELL_SIZE / 2;
  return v;
}

engine::Vector3 TileMap2_0::TransformCellPoisitionAnchorUp(int32_t i, int32_t j) const {
  engine::Vector3 v = TransformCellPoisition(i, j);
  v.z += CELL_SIZE / 2;
  return v;
}

engine::Vector3 TileMap2_0::InverseOgrePoint(engine::Vector3 point) const {
  // Moves x back by half the map's width, so 10 becomes 0 with the default sizes. Height is
  // dropped, and the map's own position is not applied.
  return {point.x - CELL_SIZE * static_cast<float>(COLUMNS_NUM) / 2, 0, point.z};
}

}  // namespace game
