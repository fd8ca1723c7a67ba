/*
 * Turns the level list and the saved progress into chip states. onStart takes both lists from the
 * data control, lets ChipStatesOfLevels work out one state per level, then hands each state to the
 * chip at the same index. The close button's handler is attached only while the window is enabled.
 */
#include "game/ui/map_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/data/i_game_data_control.h"
#include "game/ui/chip_controller.h"

namespace game {

void MapWindow::describe(engine::TypeBuilder<MapWindow>& t) {
  t.field("_chips", &MapWindow::_chips);
  t.field("_closeButton", &MapWindow::_closeButton);
  t.inject("_gameDataControl", &MapWindow::_gameDataControl);
}

void MapWindow::onEnable() {
  if (_closeButton) _closeButton->onClick.subscribe(this, &MapWindow::Close);
}

void MapWindow::onDisable() {
  if (_closeButton) _closeButton->onClick.unsubscribe(this, &MapWindow::Close);
}

void MapWindow::Close() { object().setActive(false); }

std::vector<BaseChipState> MapWindow::ChipStatesOfLevels() const {
  const auto current = _gameDataControl->GetCurrentLevelAsset();
  std::vector<BaseChipState> states;
  for (size_t i = 0; i < _levelAssets.size(); ++i) {
    const auto& asset = _levelAssets[i];
    // Null records and records without an id are skipped. If an id occurs twice, the first record
    // wins.
    auto record = std::find_if(_levelProgressDatas.begin(), _levelProgressDatas.end(),
                               [&](const auto& r) { return r && r->id && *r->id == asset->Id(); });
    const bool hasRecord = record != _levelProgressDatas.end();
    if (!hasRecord)
      engine::Log::warning("MapWindow: level asset '{0}' (id '{1}') has no progress record; its chip shows it {2}",
                           asset->path, asset->Id(), i == 0 ? "open" : "closed");
    const bool unlocked = hasRecord && (*record)->levelAccessStatus == LevelAccessStatus::Unlocked;
    const bool completed = hasRecord && (*record)->completed;
    // Later rules override earlier ones. With three levels, the first completed, the second
    // unlocked and current, the third locked, the states become Completed, Current and Close.
    ChipStates state = ChipStates::Close;
    if (unlocked || i == 0) state = completed ? ChipStates::Completed : ChipStates::Partial;
    if (current && current->Id() == asset->Id()) state = ChipStates::Current;
    // Chip numbers start at 1. The completed flag travels separately, since Current replaces
    // Completed in the state.
    states.push_back({static_cast<int32_t>(i + 1), completed, state, asset});
  }
  return states;
}

void MapWindow::onStart() {
  _levelAssets = _gameDataControl->GetLevelAssetsData();
  _levelProgressDatas = _gameDataControl->GetLevelsProgressData();
  const std::vector<BaseChipState> states = ChipStatesOfLevels();
  // Closing every chip first leaves those beyond the last level closed, with number 0 and no
  // asset.
  for (const auto& chip : _chips)
    if (chip) chip->SetChipState(ChipStates::Close, 0, false, nullptr);
  for (size_t k = 0; k < states.size(); ++k) {
    if (k >= _chips.size() || !_chips[k]) {
      engine::Log::warning("MapWindow: no chip for level asset '{0}' (id '{1}'): the map has {2} chips",
                           states[k].scenePath->path, states[k].scenePath->Id(), _chips.size());
      continue;
    }
    _chips[k]->SetChipState(states[k].chipState, states[k].chipNumber, states[k].completed, states[k].scenePath);
  }
}

}  // namespace game
