#pragma once
// The menu's buttons: play starts the current level through the flow control; the
// map, settings and achievements buttons open their windows.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class IFlowControl;

class MainMenuControl : public engine::Component {
 public:
  IFlowControl* _flowControl = nullptr;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> mapButton;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> achievementsButton;
  engine::Ref<engine::SceneObject> mapWindow;
  engine::Ref<engine::SceneObject> settingsWindow;
  engine::Ref<engine::SceneObject> achievementsWindow;

  void onEnable() override;
  void onDisable() override;
  void RunGame();
  void OpenMap();
  void OpenSettings();
  void OpenAchievements();

  static void describe(engine::TypeBuilder<MainMenuControl>& t);

 private:
  void Wire(bool on);
};

}  // namespace game
