#pragma once
// The scene installers: components placed in a scene whose bindings join that scene's
// container.
//   MainMenuMonoInstaller  character factory (plain pool of 1), players registry,
//                          the menu control found in the scene
//   CombatMonoInstaller    the shared level services found in the scene
//   SceneMonoInstaller     a level's character factory and actor factory (scene-object
//                          pools of 0); actors get the action group of the level's id
#include "engine/di/scene_installer.h"

namespace game {

class IGameDataControl;

class MainMenuMonoInstaller : public engine::SceneInstaller {
 public:
  void installBindings(engine::Container& container) override;
};

class CombatMonoInstaller : public engine::SceneInstaller {
 public:
  void installBindings(engine::Container& container) override;
};

class SceneMonoInstaller : public engine::SceneInstaller {
 public:
  IGameDataControl* _gameDataControl = nullptr;
  void installBindings(engine::Container& container) override;
  static void describe(engine::TypeBuilder<SceneMonoInstaller>& t);
};

}  // namespace game
