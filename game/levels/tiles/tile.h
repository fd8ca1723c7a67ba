#pragma once
// One square floor tile of the tiles level. A blink shows the tile's "off" look and its
// solid look in turn, each phase shorter than the last when the tile is to vanish; then
// the tile is gone (its platform switched off, its renderer hidden) for 2.5 s and comes
// back solid. While it blinks or is gone the tile is unsafe (`isExecuteNow`), which the
// tile bots read to run for a safe one.
//
// When the tile goes, the optional `_fallingPiece` (a look-alike slab, inactive in the
// template) drops from the tile's place so that the player sees the tile fall away.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Renderer;
}

namespace game {

class Tile : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Tile>& t);

  static constexpr float kStartDestroyTime = 1.0f;
  static constexpr float kReduceStep = 0.225f;
  static constexpr float kRebornDelay = 2.5f;

  // Blinks `blinkCount` times; with `isNeedDestroy` each phase is shorter than the one
  // before and the tile vanishes at the end. Invokes `callback` last.
  engine::Routine BlinkRoutine(int32_t blinkCount, bool isNeedDestroy, std::function<void()> callback);
  void ReduceTime() { _destroyTime -= kReduceStep; }
  // After 2.5 s the tile is solid and safe again.
  engine::Routine RebornTile();

  float DestroyTime() const { return _destroyTime; }
  // True while the "off" look shows.
  bool ShowsOffLook() const;
  // True while the tile is gone (no platform under the feet).
  bool IsGone() const;

  engine::Vector3 position{};
  engine::Ref<engine::Renderer> renderer;
  engine::Ref<engine::SceneObject> _platform;
  engine::Ref<engine::SceneObject> _activeState;
  engine::Ref<engine::SceneObject> _inactiveState;
  float _destroyTime = kStartDestroyTime;
  engine::RoutineHandle blinkRoutine;
  bool isExecuteNow = false;
  engine::Ref<engine::SceneObject> _fallingPiece;

 private:
  void ShowOffLook(bool off);
  void SetGone(bool gone);
  engine::Routine FallAway();

  engine::RoutineHandle _fallRoutine;
};

}  // namespace game
