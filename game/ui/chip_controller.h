#pragma once
// One level chip of the map: shows one of four state objects (completed, partial,
// current, closed) with the level's number; tapping an open chip makes its level the
// current one and starts the game. A closed chip's button is disabled.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/data/level_asset.h"
#include "game/ui/chip_states.h"

namespace game {

class IFlowControl;
class IGameDataControl;

class ChipController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _partialState;
  engine::Ref<engine::SceneObject> _currentState;
  engine::Ref<engine::SceneObject> _completedState;
  engine::Ref<engine::SceneObject> _closedState;
  engine::Ref<engine::Text> _achivmentCountLabel;
  engine::Ref<engine::Text> _chipNumber;
  engine::Ref<engine::Button> _chipButton;
  IGameDataControl* _gameDataControl = nullptr;
  IFlowControl* _flowControl = nullptr;
  std::shared_ptr<LevelAsset> _scenePath;

  void onEnable() override;
  void onDisable() override;

  void SetChipState(ChipStates state, int32_t number, bool completed, const std::shared_ptr<LevelAsset>& asset);
  ChipStates State() const { return state_; }

  static void describe(engine::TypeBuilder<ChipController>& t);

 private:
  void OnChipClicked();
  ChipStates state_ = ChipStates::Close;
};

}  // namespace game
