#pragma once
// The settings window: sound and vibration switches stored in the player data. Each
// switch shows its "on" or "off" picture and label and raises its class-wide event with
// the new state. Time stands still while the window is open (when there is a time
// control to stop it).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace game {

class IGameDataControl;
class ITimeControl;

class SettingsWindow : public engine::Component {
 public:
  std::string ActiveSoundLabel = "SOUND";
  std::string UnActiveSoundLabel = "SOUND";
  std::string ActiveVibrationLabel = "VIBRO";
  std::string UnActiveVibrationLabel = "VIBRO";
  engine::Ref<engine::Button> _soundButton;
  engine::Ref<engine::Button> _vibrationButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Image> _sounImage;
  engine::Ref<engine::Image> _vibrationImage;
  engine::Ref<engine::Text> _soundLabel;
  engine::Ref<engine::Text> _vibrationLabel;
  // Pictures (content paths of PNG files).
  std::string _soundActiveSprite;
  std::string _soundUnActiveSprite;
  std::string _vibrationActiveSprite;
  std::string _vibrationUnActiveSprite;
  IGameDataControl* _gameDataControl = nullptr;
  ITimeControl* _timeControl = nullptr;  // optional
  bool _soundState = true;
  bool _vibrationState = true;

  // Raised with the new state after a switch was pressed and stored.
  static inline engine::Event<bool> OnSoundButtonClicked;
  static inline engine::Event<bool> OnVibrationButtonClicked;

  void onEnable() override;
  void onDisable() override;
  // Reads both switches from the player data and shows them.
  void onStart() override;

  void OnSoundButton();
  void OnVibrationButton();
  void Close();

  static void describe(engine::TypeBuilder<SettingsWindow>& t);

 private:
  void ShowSound();
  void ShowVibration();
};

}  // namespace game
