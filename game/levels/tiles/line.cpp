/*
 * Runs one line's blink as a routine that shares two statics with TilesController: the number of
 * lines blinking and the line chosen to vanish. The routine claims the vanishing slot if it is
 * free, alternates the colours, then either removes the tiles or makes the line available again.
 */
#include "game/levels/tiles/line.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/levels/tiles/tiles_controller.h"

namespace game {

void Line::describe(engine::TypeBuilder<Line>& t) {
  t.field("isExecuteNow", &Line::isExecuteNow);
  t.field("isNeedDestroy", &Line::isNeedDestroy);
  t.field("tiles", &Line::tiles);
  t.field("holdPositions", &Line::holdPositions);
  t.field("position", &Line::position);
  t.field("destroyTime", &Line::destroyTime);
}

void Line::onStart() { position = transform().position(); }

void Line::SetColor(engine::Color color) {
  for (const engine::Ref<engine::SceneObject>& tile : tiles)
    if (engine::SceneObject* o = tile.get())
      for (engine::Renderer* r : o->getComponentsInChildren<engine::Renderer>(true))
        r->material()->setColor(engine::Material::kColorProperty, color);
}

// Only the line holding the slot speeds up: from a `destroyTime` of 1, its first red phase lasts 1
// s and the black one after it 0.775 s.
void Line::ReduceTime() {
  if (TilesController::currentDestroyedLine.get() == this) destroyTime -= kReduceStep;
}

engine::Routine Line::BlinkRoutine() {
  isExecuteNow = true;
  ++TilesController::CountBlinkingNow;
  // The first line allowed to vanish takes the slot; another such line that blinks meanwhile finds
  // it taken and stays.
  if (isNeedDestroy && !TilesController::currentDestroyedLine) TilesController::currentDestroyedLine = this;
  const int blinks = world().random().range(kMinBlinks, kMaxBlinks + 1);
  for (int i = 0; i < blinks; ++i) {
    SetColor(engine::Color::red());
    co_await engine::seconds(destroyTime);
    ReduceTime();
    SetColor(engine::Color::black());
    co_await engine::seconds(destroyTime);
    ReduceTime();
  }
  // A vanished line keeps `isExecuteNow` set, so the controller does not start it again. Releasing
  // the slot lets another line be the next to go.
  if (isNeedDestroy && TilesController::currentDestroyedLine.get() == this) {
    for (const engine::Ref<engine::SceneObject>& tile : tiles)
      if (engine::SceneObject* o = tile.get()) o->setActive(false);
    TilesController::currentDestroyedLine.reset();
  } else {
    isExecuteNow = false;
  }
  --TilesController::CountBlinkingNow;
}

engine::Vector3 Line::GetHoldPosition() {
  if (holdPositions.empty()) return transform().position();
  const int i = world().random().range(0, static_cast<int>(holdPositions.size()));
  // An entry whose transform is unset falls back to the line's own position.
  engine::Transform* t = holdPositions[static_cast<size_t>(i)].get();
  return t ? t->position() : transform().position();
}

}  // namespace game
