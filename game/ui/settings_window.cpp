/*
 * Keeps two on/off switches in step with the player data and the screen. onStart loads the stored
 * values into two state flags, and the Show methods draw from those flags. A press flips its flag,
 * redraws, saves the value and finally raises a static event, which listeners can subscribe to
 * without having the window instance. Enabling and disabling the object bracket both the button
 * subscriptions and the time freeze.
 */
#include "game/ui/settings_window.h"

#include "engine/core/scene_object.h"
#include "game/composition/i_time_control.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"

namespace game {

void SettingsWindow::describe(engine::TypeBuilder<SettingsWindow>& t) {
  t.field("ActiveSoundLabel", &SettingsWindow::ActiveSoundLabel);
  t.field("UnActiveSoundLabel", &SettingsWindow::UnActiveSoundLabel);
  t.field("ActiveVibrationLabel", &SettingsWindow::ActiveVibrationLabel);
  t.field("UnActiveVibrationLabel", &SettingsWindow::UnActiveVibrationLabel);
  t.field("_soundButton", &SettingsWindow::_soundButton);
  t.field("_vibrationButton", &SettingsWindow::_vibrationButton);
  t.field("_closeButton", &SettingsWindow::_closeButton);
  t.field("_sounImage", &SettingsWindow::_sounImage);
  t.field("_vibrationImage", &SettingsWindow::_vibrationImage);
  t.field("_soundLabel", &SettingsWindow::_soundLabel);
  t.field("_vibrationLabel", &SettingsWindow::_vibrationLabel);
  t.field("_soundActiveSprite", &SettingsWindow::_soundActiveSprite);
  t.field("_soundUnActiveSprite", &SettingsWindow::_soundUnActiveSprite);
  t.field("_vibrationActiveSprite", &SettingsWindow::_vibrationActiveSprite);
  t.field("_vibrationUnActiveSprite", &SettingsWindow::_vibrationUnActiveSprite);
  t.inject("_gameDataControl", &SettingsWindow::_gameDataControl);
  // Optional, so the window can also be used where no time control is provided. The pointer then
  // stays null, which is why onEnable and onDisable test it.
  t.inject("_timeControl", &SettingsWindow::_timeControl, /*optional*/ true);
}

void SettingsWindow::onEnable() {
  if (_timeControl) _timeControl->FreezeTimeStatic();
  if (_soundButton) _soundButton->onClick.subscribe(this, &SettingsWindow::OnSoundButton);
  if (_vibrationButton) _vibrationButton->onClick.subscribe(this, &SettingsWindow::OnVibrationButton);
  if (_closeButton) _closeButton->onClick.subscribe(this, &SettingsWindow::Close);
}

void SettingsWindow::onDisable() {
  if (_timeControl) _timeControl->UnfreezeTimeStatic();
  if (_soundButton) _soundButton->onClick.unsubscribe(this, &SettingsWindow::OnSoundButton);
  if (_vibrationButton) _vibrationButton->onClick.unsubscribe(this, &SettingsWindow::OnVibrationButton);
  if (_closeButton) _closeButton->onClick.unsubscribe(this, &SettingsWindow::Close);
}

void SettingsWindow::onStart() {
  const auto player = _gameDataControl->GetPlayerPrefsData();
  // Only a stored 1 means on; 0 or another number shows as off.
  _soundState = player->sound == 1;
  _vibrationState = player->vibration == 1;
  ShowSound();
  ShowVibration();
}

void SettingsWindow::ShowSound() {
  // An unset image or label is skipped, so a layout can leave either out.
  if (_sounImage) _sounImage->sprite = _soundState ? _soundActiveSprite : _soundUnActiveSprite;
  if (_soundLabel) _soundLabel->text = _soundState ? ActiveSoundLabel : UnActiveSoundLabel;
}

void SettingsWindow::ShowVibration() {
  if (_vibrationImage) _vibrationImage->sprite = _vibrationState ? _vibrationActiveSprite : _vibrationUnActiveSprite;
  if (_vibrationLabel) _vibrationLabel->text = _vibrationState ? ActiveVibrationLabel : UnActiveVibrationLabel;
}

void SettingsWindow::OnSoundButton() {
  _soundState = !_soundState;
  ShowSound();
  const auto player = _gameDataControl->GetPlayerPrefsData();
  // Written as 1 or 0, the form onStart reads back.
  player->sound = _soundState ? 1 : 0;
  player->Save();
  // Raised after the save, so a listener that reads the player data already finds the new value.
  OnSoundButtonClicked.raise(_soundState);
}

void SettingsWindow::OnVibrationButton() {
  _vibrationState = !_vibrationState;
  ShowVibration();
  const auto player = _gameDataControl->GetPlayerPrefsData();
  player->vibration = _vibrationState ? 1 : 0;
  player->Save();
  OnVibrationButtonClicked.raise(_vibrationState);
}

// Only switches the object off; onDisable then detaches the buttons and unfreezes the time.
void SettingsWindow::Close() { object().setActive(false); }

}  // namespace game
