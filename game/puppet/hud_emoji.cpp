/*
 * Shows a chosen picture for a limited time. Picture sets the sprite and restarts a single timer
 * routine, which switches the display object on and later off, so the latest request decides what
 * is seen and for how long.
 */
#include "game/puppet/hud_emoji.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "game/puppet/hud_view.h"

namespace game {

namespace {
// With a time of 3, the object is switched on at 0.2 s and off at 3.2 s after the request.
engine::Routine ShowFor(HUDEmoji* emoji, float time) {
  co_await engine::unscaledSeconds(0.2);
  emoji->Show();
  co_await engine::unscaledSeconds(time);
  emoji->Hide();
}
}  // namespace

void HUDEmoji::describe(engine::TypeBuilder<HUDEmoji>& t) {
  t.field("_hudObject", &HUDEmoji::_hudObject);
  t.field("_image", &HUDEmoji::_image);
  t.field("_angry", &HUDEmoji::_angry);
  t.field("_confounded", &HUDEmoji::_confounded);
  t.field("_dizzy", &HUDEmoji::_dizzy);
  t.field("_openMouth", &HUDEmoji::_openMouth);
  t.field("_tearsOfJoy", &HUDEmoji::_tearsOfJoy);
  t.field("_slightlySmile", &HUDEmoji::_slightlySmile);
  t.field("_smileWithSunglasses", &HUDEmoji::_smileWithSunglasses);
}

void HUDEmoji::onStart() {
  if (HUDView* view = object().getComponentInParent<HUDView>(true)) {
    _playerActor = view->playerActor;
    _playerControl = view->playerControl;
  }
}

void HUDEmoji::Show() {
  if (engine::SceneObject* o = _hudObject.get()) o->setActive(true);
}

void HUDEmoji::Hide() {
  if (engine::SceneObject* o = _hudObject.get()) o->setActive(false);
}

void HUDEmoji::ShowWithTimer(float time) {
  // Otherwise the earlier routine's Hide would cut the new picture short.
  if (timer_) stopRoutine(timer_);
  timer_ = startRoutine(ShowFor(this, time));
}

void HUDEmoji::Picture(const std::string& sprite, float time) {
  // The sprite changes at once, so an emoji still on display switches before the 0.2 s delay has
  // passed.
  if (engine::Image* image = _image.get()) image->sprite = sprite;
  ShowWithTimer(time);
}

}  // namespace game
