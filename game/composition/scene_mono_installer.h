#pragma once
// A level scene's installer: the character factory and the actor factory (scene-object
// pools of 0); each actor gets the action group named by the current level's id.
#include "engine/di/scene_installer.h"

namespace game {

class IGameDataControl;

class SceneMonoInstaller : public engine::SceneInstaller {
 public:
  IGameDataControl* _gameDataControl = nullptr;
  void installBindings(engine::Container& container) override;
  static void describe(engine::TypeBuilder<SceneMonoInstaller>& t);
};

}  // namespace game
