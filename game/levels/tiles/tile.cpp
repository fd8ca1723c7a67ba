/*
 * Drives a tile through blinking, vanishing and returning with three routines. BlinkRoutine
 * alternates the two looks and, for a tile that must vanish, hides it and starts FallAway and
 * RebornTile side by side. RebornTile then restores the platform, the flag and the blink pace for
 * the next round.
 */
#include "game/levels/tiles/tile.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace game {

void Tile::describe(engine::TypeBuilder<Tile>& t) {
  t.field("position", &Tile::position);
  t.field("renderer", &Tile::renderer);
  t.field("_platform", &Tile::_platform);
  t.field("_activeState", &Tile::_activeState);
  t.field("_inactiveState", &Tile::_inactiveState);
  t.field("_destroyTime", &Tile::_destroyTime);
  t.field("isExecuteNow", &Tile::isExecuteNow);
  t.field("_fallingPiece", &Tile::_fallingPiece);
}

void Tile::ShowOffLook(bool off) {
  if (engine::SceneObject* active = _activeState.get()) active->setActive(!off);
  if (engine::SceneObject* inactive = _inactiveState.get()) inactive->setActive(off);
}

bool Tile::ShowsOffLook() const {
  const engine::SceneObject* inactive = _inactiveState.get();
  return inactive && inactive->activeSelf();
}

void Tile::SetGone(bool gone) {
  if (engine::SceneObject* platform = _platform.get()) platform->setActive(!gone);
  if (engine::Renderer* r = renderer.get()) r->setEnabled(!gone);
}

// Read from the platform's own active switch, so a tile with no platform set never counts as gone.
bool Tile::IsGone() const {
  const engine::SceneObject* platform = _platform.get();
  return platform && !platform->activeSelf();
}

engine::Routine Tile::BlinkRoutine(int32_t blinkCount, bool isNeedDestroy, std::function<void()> callback) {
  // `isExecuteNow` rises only after this frame's wait, so code that reads it right after starting
  // the routine can still see the old value.
  co_await engine::nextFrame();
  isExecuteNow = true;
  for (int32_t i = 0; i < blinkCount; ++i) {
    ShowOffLook(true);
    co_await engine::seconds(_destroyTime);
    // Shortens the pace after each phase. From 1 s, two blinks last 1, 0.775, 0.55 and 0.325 s and
    // leave `_destroyTime` at 0.1.
    if (isNeedDestroy) ReduceTime();
    ShowOffLook(false);
    co_await engine::seconds(_destroyTime);
    if (isNeedDestroy) ReduceTime();
  }
  if (isNeedDestroy) {
    SetGone(true);
    if (_fallingPiece) _fallRoutine = startRoutine(FallAway());
    // Started as a separate routine rather than awaited, so the callback runs as the tile vanishes
    // and not 2.5 s later.
    startRoutine(RebornTile());
  }
  if (callback) callback();
}

engine::Routine Tile::RebornTile() {
  co_await engine::seconds(kRebornDelay);
  SetGone(false);
  isExecuteNow = false;
  // Undoes the shortening done while blinking; otherwise the next blink would begin at the reduced
  // pace.
  _destroyTime = kStartDestroyTime;
}

engine::Routine Tile::FallAway() {
  engine::SceneObject* piece = _fallingPiece.get();
  // The starting place is kept so that the piece can be put back and the next fall begins from the
  // same spot. The fall ends well before the 2.5 s rebirth.
  const engine::Vector3 start = piece->transform().localPosition();
  piece->setActive(true);
  float speed = 0;
  // Gravity for a second and a half, then the piece is out of sight below the floor.
  for (float t = 0; t < 1.5f && _fallingPiece; t += world().time().deltaTime()) {
    co_await engine::nextFrame();
    // Speed is raised before the move: with a 0.1 s frame it becomes 0.981 and the piece drops
    // 0.0981 in that first step.
    speed += 9.81f * world().time().deltaTime();
    engine::Vector3 p = piece->transform().localPosition();
    p.y -= speed * world().time().deltaTime();
    piece->transform().setLocalPosition(p);
  }
  if (_fallingPiece) {
    piece->setActive(false);
    piece->transform().setLocalPosition(start);
  }
}

}  // namespace game
