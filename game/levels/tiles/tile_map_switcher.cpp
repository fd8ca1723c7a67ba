/*
 * Chooses the floor layout at creation: every layout is switched off, an index is worked out from
 * the override or the player's level number, and that one is switched on.
 */
#include "game/levels/tiles/tile_map_switcher.h"

#include <fmt/format.h>

#include "engine/core/scene_object.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"
#include "game/levels/tiles/tiles_content_error.h"

namespace game {

void TileMapSwitcher::describe(engine::TypeBuilder<TileMapSwitcher>& t) {
  t.field("_tiles", &TileMapSwitcher::_tiles);
  t.inject("_gameDataControl", &TileMapSwitcher::_gameDataControl);
  t.field("overrideLevel", &TileMapSwitcher::overrideLevel);
  t.field("level", &TileMapSwitcher::level);
}

// With three layouts, levels 1, 2, 3 and 4 give 0, 1, 2 and 0, and level 0 gives 2. The override
// is returned as it stands, without wrapping.
int32_t TileMapSwitcher::LayoutIndex(int32_t levelNumber) const {
  const auto count = static_cast<int32_t>(_tiles.size());
  if (overrideLevel) return level;
  // A level number below 1 (a damaged record) still picks a layout instead of a
  // negative index.
  return ((levelNumber - 1) % count + count) % count;
}

void TileMapSwitcher::onCreate() {
  // Must come before LayoutIndex, which divides by the number of layouts.
  if (_tiles.empty()) ThrowTilesContentError(*this, "TileMapSwitcher", "_tiles", "no floor layouts");
  for (const engine::Ref<engine::SceneObject>& layout : _tiles)
    if (engine::SceneObject* o = layout.get()) o->setActive(false);
  // With the override set, the player's data is not read; the 0 is a placeholder that LayoutIndex
  // ignores.
  const int32_t levelNumber = overrideLevel ? 0 : _gameDataControl->GetPlayerPrefsData()->level_number;
  const int32_t index = LayoutIndex(levelNumber);
  // Wrapped indices are in range by construction, so this catches a bad `level` used as an
  // override.
  if (index < 0 || index >= static_cast<int32_t>(_tiles.size()))
    ThrowTilesContentError(*this, "TileMapSwitcher", "level", fmt::format("{0} is not an index of the {1} layouts", index, _tiles.size()));
  if (engine::SceneObject* chosen = _tiles[static_cast<size_t>(index)].get()) chosen->setActive(true);
}

}  // namespace game
