#pragma once
// Before its first frame, makes one off-screen indicator (from `_offscreenIndicatorPrefab`,
// through the scene's pool) for each of the players registry's enemies, as a child of
// its own object on the screen canvas, tracking that character from the game camera
// with the main player's body as the other end.
//
// It reads the registry's enemies before its first frame: place it after the
// characters' spawners in the scene.
//
//   {"type": "OfscreenIndicatorsControl", "_offscreenIndicatorPrefab": "Templates/OffscreenIndicator.json"}
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CameraController;
class OffscreenIndicator;
class PlayersManager;

class OfscreenIndicatorsControl : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<OfscreenIndicatorsControl>& t);
  void onStart() override;
  // Each frame after all updates, every indicator follows its character.
  void lateUpdate() override;

  std::shared_ptr<engine::ObjectTemplate> _offscreenIndicatorPrefab;
  PlayersManager* _playersManager = nullptr;
  CameraController* _cameraControll = nullptr;

  // The indicators made at the start, in the order of the enemies.
  std::vector<engine::Ref<OffscreenIndicator>> indicators;
};

}  // namespace game
