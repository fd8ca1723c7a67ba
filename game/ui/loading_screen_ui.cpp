/*
 * Ties the visibility of one screen object to two flow events: the start event switches it on and
 * the finish event switches it off.
 */
#include "game/ui/loading_screen_ui.h"

#include "engine/core/scene_object.h"
#include "game/composition/i_flow_control.h"

namespace game {

void LoadingScreenUI::describe(engine::TypeBuilder<LoadingScreenUI>& t) {
  t.inject("_flowControl", &LoadingScreenUI::_flowControl);
  t.field("screen", &LoadingScreenUI::screen);
}

void LoadingScreenUI::onStart() {
  _flowControl->StartLoading.subscribe(this, &LoadingScreenUI::Show);
  _flowControl->FinishLoading.subscribe(this, &LoadingScreenUI::Hide);
  subscribed_ = true;
}

void LoadingScreenUI::onDisable() {
  // Without this check, a component disabled before it had started would unsubscribe handlers it
  // never added.
  if (!subscribed_) return;
  _flowControl->StartLoading.unsubscribe(this, &LoadingScreenUI::Show);
  _flowControl->FinishLoading.unsubscribe(this, &LoadingScreenUI::Hide);
  subscribed_ = false;
}

void LoadingScreenUI::Show() {
  if (screen) screen->setActive(true);
}

void LoadingScreenUI::Hide() {
  if (screen) screen->setActive(false);
}

}  // namespace game
