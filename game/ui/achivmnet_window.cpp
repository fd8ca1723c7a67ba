/*
 * Fills the achievement rows once, at start: it locks them all, then goes through the definitions,
 * finds each one's progress record by id and hands both to the row at the same index. Later
 * changes to progress are not followed, since no other method here touches the rows.
 */
#include "game/ui/achivmnet_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/data/i_game_data_control.h"
#include "game/ui/achivment.h"

namespace game {

void AchivmnetWindow::describe(engine::TypeBuilder<AchivmnetWindow>& t) {
  t.field("_achivments", &AchivmnetWindow::_achivments);
  t.field("_closeButton", &AchivmnetWindow::_closeButton);
  t.inject("_gameDataControl", &AchivmnetWindow::_gameDataControl);
}

void AchivmnetWindow::onEnable() {
  if (_closeButton) _closeButton->onClick.subscribe(this, &AchivmnetWindow::Close);
}

void AchivmnetWindow::onDisable() {
  if (_closeButton) _closeButton->onClick.unsubscribe(this, &AchivmnetWindow::Close);
}

void AchivmnetWindow::Close() { object().setActive(false); }

void AchivmnetWindow::onStart() {
  const auto& definitions = _gameDataControl->GetAchievementsData();
  // The list holds shared pointers, so this assignment does not copy the records themselves.
  achievementProgressDatas = _gameDataControl->GetAchievementsProgressData();
  // With 5 rows and 3 definitions, the rows at index 3 and 4 get only this reset.
  for (const auto& row : _achivments)
    if (row) row->ResetToLocked();
  for (size_t i = 0; i < definitions.size(); ++i) {
    const AchievementData& definition = *definitions[i];
    if (i >= _achivments.size() || !_achivments[i]) {
      engine::Log::warning("AchivmnetWindow: no row for achievement '{0}' ({1}): the window has {2} rows",
                           definition.id, definition.path, _achivments.size());
      continue;
    }
    // Null records and records without an id are passed over; the first match wins.
    auto record = std::find_if(achievementProgressDatas.begin(), achievementProgressDatas.end(),
                               [&](const auto& r) { return r && r->id && *r->id == definition.id; });
    if (record == achievementProgressDatas.end())
      engine::Log::warning("AchivmnetWindow: achievement '{0}' ({1}) has no progress record; it shows as not earned",
                           definition.id, definition.path);
    const int32_t counter = record != achievementProgressDatas.end() ? (*record)->counter : 0;
    // Any counter other than 0 counts as earned; a missing record gives 0 and so a locked row.
    if (counter != 0) _achivments[i]->SetActive(definition, counter);
    else _achivments[i]->SetLocked(definition, counter);
  }
}

}  // namespace game
