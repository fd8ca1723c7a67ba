/*
 * Shows one chip of the map and starts its level when tapped. SetChipState chooses the look and
 * stores the level asset; OnChipClicked later hands that asset to the game data control and asks
 * the flow control to start the game.
 */
#include "game/ui/chip_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/composition/i_flow_control.h"
#include "game/data/i_game_data_control.h"

namespace game {

void ChipController::describe(engine::TypeBuilder<ChipController>& t) {
  t.field("_partialState", &ChipController::_partialState);
  t.field("_currentState", &ChipController::_currentState);
  t.field("_completedState", &ChipController::_completedState);
  t.field("_closedState", &ChipController::_closedState);
  t.field("_achivmentCountLabel", &ChipController::_achivmentCountLabel);
  t.field("_chipNumber", &ChipController::_chipNumber);
  t.field("_chipButton", &ChipController::_chipButton);
  t.inject("_gameDataControl", &ChipController::_gameDataControl);
  t.inject("_flowControl", &ChipController::_flowControl);
}

void ChipController::onEnable() {
  if (_chipButton) _chipButton->onClick.subscribe(this, &ChipController::OnChipClicked);
}

void ChipController::onDisable() {
  if (_chipButton) _chipButton->onClick.unsubscribe(this, &ChipController::OnChipClicked);
}

namespace {
void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->setActive(shown);
}
// The text's whole scene object is switched, not just its string.
void setShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (text) text->object().setActive(shown);
}
}  // namespace

// The completed flag is ignored: the look depends on the state alone.
void ChipController::SetChipState(ChipStates state, int32_t number, bool /*completed*/,
                                  const std::shared_ptr<LevelAsset>& asset) {
  // All four looks are hidden first, so a chip that changes state never shows two at once.
  for (const auto* stateObject : {&_partialState, &_currentState, &_completedState, &_closedState})
    setShown(*stateObject, false);
  setShown(_achivmentCountLabel, true);
  setShown(_chipNumber, true);
  if (_chipNumber) _chipNumber->text = std::to_string(number);
  // Undoes what an earlier Close state did to the button; the Close case below disables it again.
  if (_chipButton) _chipButton->interactable = true;
  switch (state) {
    case ChipStates::Completed:
      setShown(_completedState, true);
      break;
    case ChipStates::Partial:
      setShown(_partialState, true);
      break;
    case ChipStates::Current:
      setShown(_currentState, true);
      break;
    case ChipStates::Close:
      setShown(_closedState, true);
      setShown(_achivmentCountLabel, false);
      setShown(_chipNumber, false);
      if (_chipButton) _chipButton->interactable = false;
      break;
  }
  state_ = state;
  // The asset is stored for closed chips too; it is the disabled button that keeps them from
  // starting.
  _scenePath = asset;
}

void ChipController::OnChipClicked() {
  // The button of a closed chip is disabled; a chip without a level has nothing to start.
  if (!_scenePath) return;
  engine::Log::info("ChipController: start level '{0}'", _scenePath->Id());
  // The level must be made current first, because the start call takes no level and cannot be told
  // which one was tapped.
  _gameDataControl->SetCurrentLevelAsset(_scenePath);
  _flowControl->RunGameStartProcess();
}

}  // namespace game
