#pragma once
// The level map: one chip per level asset, in list order. A level is open when its
// progress record says unlocked or when it is the first level; an open level shows as
// completed or partial, the current level as current, the others closed.
//
// What it makes of content that does not fit: a level asset without a progress record
// is open only as the first level (closed otherwise); level assets beyond the last chip
// get no chip. Each such asset writes one warning naming it.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/data/level_asset.h"
#include "game/data/level_progress_data.h"
#include "game/ui/base_chip_state.h"

namespace game {

class ChipController;
class IGameDataControl;

class MapWindow : public engine::Component {
 public:
  std::vector<engine::Ref<ChipController>> _chips;
  engine::Ref<engine::Button> _closeButton;
  IGameDataControl* _gameDataControl = nullptr;
  std::vector<std::shared_ptr<LevelAsset>> _levelAssets;
  std::vector<std::shared_ptr<LevelProgressData>> _levelProgressDatas;

  void onEnable() override;
  void onDisable() override;
  // Reads the levels and their records and sets every chip.
  void onStart() override;

  // The chip states of the level list, one per level asset.
  std::vector<BaseChipState> ChipStatesOfLevels() const;
  void Close();

  static void describe(engine::TypeBuilder<MapWindow>& t);
};

}  // namespace game
