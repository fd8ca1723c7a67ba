#pragma once
// The combat scene's installer: the shared level services, each found in the scene.
#include "engine/di/scene_installer.h"

namespace game {

class CombatMonoInstaller : public engine::SceneInstaller {
 public:
  void installBindings(engine::Container& container) override;
};

}  // namespace game
