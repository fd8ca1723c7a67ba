/*
 * Builds the floor as copies of one template and then blinks it group by group from a coroutine.
 * onStart depends on its order: the settings are checked, the matrix is sized, the copies fill it,
 * the masks are resolved into lists of tile pointers, and only then does the loop start. The loop
 * and the tiles' blink callbacks meet in `_coroutine`, which is set while a group blinks and
 * cleared to let the loop go on.
 */
#include "game/levels/tiles/tiles_creator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/levels/tiles/tile.h"
#include "game/levels/tiles/tiles_content_error.h"

namespace game {

std::vector<engine::Ref<Tile>> TilesCreator::tilesList;

void TilesCreator::describe(engine::TypeBuilder<TilesCreator>& t) {
  t.field("_cols", &TilesCreator::_cols);
  t.field("_rows", &TilesCreator::_rows);
  t.field("_tileScale", &TilesCreator::_tileScale);
  t.field("_tilePrefab", &TilesCreator::_tilePrefab);
}

void TilesCreator::Validate() const {
  auto fail = [&](const char* field, const std::string& why) { ThrowTilesContentError(*this, "TilesCreator", field, why); };
  if (_cols < 1 || _cols > 3) fail("_cols", fmt::format("{0} is outside 1..3 (the group masks are 3 x 3)", _cols));
  if (_rows < 1 || _rows > 3) fail("_rows", fmt::format("{0} is outside 1..3 (the group masks are 3 x 3)", _rows));
  // Written as a negated comparison so that NaN is refused too; `_tileScale <= 0` would let it
  // through.
  if (!(_tileScale > 0)) fail("_tileScale", "must be above 0");
  if (!_tilePrefab) fail("_tilePrefab", "no tile template");
}

void TilesCreator::onStart() {
  Validate();
  TilesMatrix.assign(static_cast<size_t>(_rows), std::vector<Tile*>(static_cast<size_t>(_cols), nullptr));
  GenerateMatrix();
  tiles.clear();
  // A group's index is its place in this list, not the number in the mask's name: group 0 is Mask2
  // and group 1 is Mask.
  for (const Mask3x3* mask : {&Mask2, &Mask, &Mask3, &Mask4, &Mask5, &Mask6, &Mask7}) tiles.push_back(SelecetTiles(*mask));
  startRoutine(BlinkLoop());
}

void TilesCreator::onDestroy() {
  std::erase_if(tilesList, [this](const engine::Ref<Tile>& t) {
    return !t || std::find(_ownTiles.begin(), _ownTiles.end(), t) != _ownTiles.end();
  });
  _ownTiles.clear();
  TilesMatrix.clear();
  tiles.clear();
}

void TilesCreator::GenerateMatrix() {
  // With scale 1 the step is 1.2, so three columns stand at x = 0, 1.2 and 2.4; rows advance along
  // z by the same step.
  const float step = _tileScale + kTileGap;
  _currentSpawnPosition = engine::Vector3::zero();
  for (int32_t row = 0; row < _rows; ++row) {
    for (int32_t col = 0; col < _cols; ++col) {
      engine::InstantiateOptions options;
      // The copies live in the floor's own scene, placed in world space.
      options.parent = &object();
      options.position = _currentSpawnPosition;
      options.rotation = engine::Quaternion::identity();
      // Scaled before its colliders exist, so that physics builds them at their size.
      options.beforeActivate = [this](engine::SceneObject& copy) {
        // Only x and z take the tile scale; the height stays the template's.
        const float templateY = copy.transform().localScale().y;
        copy.transform().setLocalScale({_tileScale, templateY, _tileScale});
      };
      engine::SceneObject& copy = engine::instantiate(world(), *_tilePrefab, options);
      Tile* tile = copy.getComponent<Tile>();
      if (!tile) ThrowTilesContentError(*this, "TilesCreator", "_tilePrefab", "the template has no Tile component");
      tile->position = _currentSpawnPosition;
      copy.setName(fmt::format("Tile {0}-{1}", row, col));
      TilesMatrix[static_cast<size_t>(row)][static_cast<size_t>(col)] = tile;
      tilesList.emplace_back(tile);
      _ownTiles.emplace_back(tile);
      _currentSpawnPosition.x += step;
    }
    _currentSpawnPosition.x = 0;
    _currentSpawnPosition.z += step;
  }
}

// Mask cells beyond a smaller floor are ignored, so a group can be empty: with one row, Mask4
// selects nothing.
std::vector<Tile*> TilesCreator::SelecetTiles(const Mask3x3& mask) const {
  std::vector<Tile*> out;
  for (size_t row = 0; row < TilesMatrix.size() && row < 3; ++row)
    for (size_t col = 0; col < TilesMatrix[row].size() && col < 3; ++col)
      if (mask[row][col] == 1) out.push_back(TilesMatrix[row][col]);
  return out;
}

engine::Routine TilesCreator::BlinkLoop() {
  for (int32_t i = 0; i < kCycles; ++i) {
    co_await engine::seconds(kCalmSeconds);
    // onDestroy empties `tiles`; leaving here also keeps the modulo below from dividing by zero.
    if (tiles.empty()) co_return;
    _currentGroup = i % static_cast<int32_t>(tiles.size());
    engine::Ref<TilesCreator> self(this);
    for (Tile* tile : tiles[static_cast<size_t>(_currentGroup)]) {
      // The first tile of the group to finish ends the group's wait.
      auto callback = [self] {
        if (TilesCreator* creator = self.get()) creator->_coroutine = {};
      };
      tile->blinkRoutine = tile->startRoutine(tile->BlinkRoutine(kBlinkCount, true, callback));
      // Overwritten for each tile, so the handle left is that of the group's last one.
      _coroutine = tile->blinkRoutine;
    }
    // An empty group leaves `_coroutine` unset and costs just this one frame before the next calm.
    co_await engine::nextFrame();
    while (_coroutine) co_await engine::nextFrame();
  }
}

}  // namespace game
