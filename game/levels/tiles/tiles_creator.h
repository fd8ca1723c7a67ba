#pragma once
// The blinking floor: builds a grid of tiles from a template before the first frame and
// then blinks them group by group. Seven groups, each a 3 x 3 mask over the grid, take
// turns in a fixed order with 3.5 s of calm between them; a group's tiles blink six
// times, faster each time, vanish, and come back 2.5 s later.
//
// `tilesList` holds every tile of the running floor for the bots that look for a safe
// tile. It is shared by the whole level, so a floor takes its tiles out of it when it
// goes: a level left or restarted in the middle of a blink never leaves the next floor
// pointing at destroyed tiles.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class ObjectTemplate;
}

namespace game {

class Tile;

class TilesCreator : public engine::Component {
 public:
  using Mask3x3 = std::array<std::array<int32_t, 3>, 3>;

  static void describe(engine::TypeBuilder<TilesCreator>& t);

  static constexpr float kTileGap = 0.2f;
  static constexpr float kCalmSeconds = 3.5f;
  static constexpr int32_t kBlinkCount = 6;
  static constexpr int32_t kCycles = 1000;

  static constexpr Mask3x3 Mask{{{1, 1, 1}, {0, 0, 0}, {1, 1, 1}}};
  static constexpr Mask3x3 Mask2{{{0, 1, 0}, {1, 1, 1}, {0, 1, 0}}};
  static constexpr Mask3x3 Mask3{{{0, 1, 0}, {1, 1, 1}, {0, 1, 0}}};
  static constexpr Mask3x3 Mask4{{{0, 0, 0}, {1, 1, 1}, {1, 1, 1}}};
  static constexpr Mask3x3 Mask5{{{1, 1, 1}, {1, 1, 1}, {0, 0, 0}}};
  static constexpr Mask3x3 Mask6{{{0, 1, 0}, {1, 0, 1}, {0, 1, 0}}};
  static constexpr Mask3x3 Mask7{{{1, 1, 1}, {1, 0, 1}, {1, 1, 1}}};

  void onStart() override;
  void onDestroy() override;

  void GenerateMatrix();
  std::vector<Tile*> SelecetTiles(const Mask3x3& mask) const;
  engine::Routine BlinkLoop();

  // Index of the group blinking now or last, -1 before the first.
  int32_t CurrentGroup() const { return _currentGroup; }
  bool GroupBlinks() const { return static_cast<bool>(_coroutine); }

  int32_t _cols = 3;
  int32_t _rows = 3;
  float _tileScale = 1;
  std::shared_ptr<engine::ObjectTemplate> _tilePrefab;
  std::vector<std::vector<Tile*>> tiles;
  std::vector<std::vector<Tile*>> TilesMatrix;
  // Every tile of the running floor, in creation order.
  static std::vector<engine::Ref<Tile>> tilesList;

 private:
  // Checks the designer's settings; the message names the object, component and field.
  void Validate() const;

  engine::RoutineHandle _coroutine;
  engine::Vector3 _currentSpawnPosition{};
  int32_t _currentGroup = -1;
  // This floor's own tiles, for taking them out of the shared list when it goes.
  std::vector<engine::Ref<Tile>> _ownTiles;
};

}  // namespace game
