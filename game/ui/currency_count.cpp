/*
 * Writes the saved currency into the text beside it once, at start; later changes are not picked
 * up. Without a text component nothing is read.
 */
#include "game/ui/currency_count.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "game/data/i_game_data_control.h"

namespace game {

void CurrencyCount::describe(engine::TypeBuilder<CurrencyCount>& t) {
  t.inject("_gameDataControl", &CurrencyCount::_gameDataControl);
}

void CurrencyCount::onStart() {
  if (auto* text = object().getComponent<engine::Text>())
    text->text = std::to_string(_gameDataControl->GetPlayerPrefsData()->currency);
}

}  // namespace game
