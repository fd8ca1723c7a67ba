#pragma once
// The menu scene's installer: the character factory (a plain pool of one), the players
// registry, and the menu control and the achievement pop-up found in the scene.
#include "engine/di/scene_installer.h"

namespace game {

class MainMenuMonoInstaller : public engine::SceneInstaller {
 public:
  void installBindings(engine::Container& container) override;
};

}  // namespace game
