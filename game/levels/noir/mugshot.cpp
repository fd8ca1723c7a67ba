/*
 * Switches a group of scene objects on and off together. The three public Show methods go through
 * one private Show, while Hide is reached from the close button's click or from the key polled in
 * update. The click subscription lasts from onStart to onDestroy.
 */
#include "game/levels/noir/mugshot.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {
namespace {
// An unset reference is passed over, so a panel with only some of its shots still works.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
  if (o) o->setActive(active);
}
}  // namespace

void Mugshot::describe(engine::TypeBuilder<Mugshot>& t) {
  t.field("leftShot", &Mugshot::leftShot);
  t.field("rightShot", &Mugshot::rightShot);
  t.field("bothShot", &Mugshot::bothShot);
  t.field("background", &Mugshot::background);
  t.field("close", &Mugshot::close);
}

void Mugshot::onStart() {
  if (close) close->onClick.subscribe(this, &Mugshot::Hide);
}

void Mugshot::onDestroy() {
  if (close) close->onClick.unsubscribe(this, &Mugshot::Hide);
}

void Mugshot::update() {
  if (engine::inputOf(world()).getKeyDown("E")) Hide();
}

void Mugshot::Hide() {
  for (const auto* o : {&background, &leftShot, &rightShot, &bothShot}) SetActive(*o, false);
  if (close) close->object().setActive(false);
}

void Mugshot::Show(const engine::Ref<engine::SceneObject>& shot) {
  SetActive(background, true);
  if (close) close->object().setActive(true);
  // Shots are told apart by address, so the argument must be one of the three members; a copy
  // would match none and leave all of them off.
  for (const auto* o : {&leftShot, &rightShot, &bothShot}) SetActive(*o, o == &shot);
}

void Mugshot::ShowLeft() {
  engine::Log::info("ShowLeft");
  Show(leftShot);
}

void Mugshot::ShowRight() { Show(rightShot); }
void Mugshot::ShowBoth() { Show(bothShot); }

}  // namespace game
