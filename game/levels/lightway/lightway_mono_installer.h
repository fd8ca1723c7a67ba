#pragma once
// The light-way level scene's own installer: the race order and the light path's
// controller, each found in the scene, for the followers' and the player's nodes.
//
//   {"type": "LightwayMonoInstaller"}   (beside the level's SceneMonoInstaller)
#include "engine/di/scene_installer.h"

namespace game {

class LightwayMonoInstaller : public engine::SceneInstaller {
 public:
  void installBindings(engine::Container& container) override;
};

}  // namespace game
