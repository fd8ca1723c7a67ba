/*
 * Switches on one of two level binder objects when the component is created, picked by the saved
 * tutorial flag.
 */
#include "game/composition/tutorial_level_binder.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/composition/level_binder.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"

namespace game {

void TutorialLevelBinder::describe(engine::TypeBuilder<TutorialLevelBinder>& t) {
  t.inject("_gameDataControl", &TutorialLevelBinder::_gameDataControl);
  t.field("_binder", &TutorialLevelBinder::_binder);
}

void TutorialLevelBinder::onCreate() {
  const bool passed = _gameDataControl->GetPlayerPrefsData()->tutorialPassed;
  const size_t index = passed ? 1 : 0;
  // A passed tutorial with a one-entry list gives index 1 against size 1, so the error is logged
  // and nothing is activated.
  if (index >= _binder.size() || !_binder[index]) {
    engine::Log::error("TutorialLevelBinder: no level binder at {0}", index);
    return;
  }
  _binder[index]->object().setActive(true);
}

}  // namespace game
