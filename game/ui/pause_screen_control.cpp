/*
 * Stops the game's time for as long as the object is enabled, by freezing in onEnable and
 * unfreezing in onDisable.
 */
#include "game/ui/pause_screen_control.h"

#include "engine/core/scene_object.h"
#include "game/composition/i_time_control.h"

namespace game {

void PauseScreenControl::describe(engine::TypeBuilder<PauseScreenControl>& t) {
  t.field("_resumeButton", &PauseScreenControl::_resumeButton);
  t.inject("_timeControl", &PauseScreenControl::_timeControl);
}

void PauseScreenControl::onCreate() {
  if (engine::Button* b = _resumeButton.get()) b->onClick.subscribe(this, &PauseScreenControl::Resume);
}

void PauseScreenControl::onDestroy() {
  if (engine::Button* b = _resumeButton.get()) b->onClick.unsubscribe(this, &PauseScreenControl::Resume);
}

void PauseScreenControl::onEnable() { _timeControl->FreezeTimeStatic(); }
void PauseScreenControl::onDisable() { _timeControl->UnfreezeTimeStatic(); }

// Does not touch the time itself: switching the object off runs onDisable, so closing the screen
// by other means resumes the game too.
void PauseScreenControl::Resume() { object().setActive(false); }

}  // namespace game
