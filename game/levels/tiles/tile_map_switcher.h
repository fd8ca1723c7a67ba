#pragma once
// Picks one of several floor layouts when created: the layout at `level` when
// `overrideLevel` is set, otherwise the one for the player's level number (counted
// from 1, wrapping around the list). Every other layout is switched off.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class IGameDataControl;

class TileMapSwitcher : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<TileMapSwitcher>& t);

  void onCreate() override;

  // The index of the layout to show for this level number.
  int32_t LayoutIndex(int32_t levelNumber) const;

  std::vector<engine::Ref<engine::SceneObject>> _tiles;
  IGameDataControl* _gameDataControl = nullptr;
  bool overrideLevel = false;
  int32_t level = 0;
};

}  // namespace game
