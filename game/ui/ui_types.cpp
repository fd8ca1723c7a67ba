/*
 * Fills the global type registry with the component classes of the in-game interface. One function
 * registers the engine's core and interface types, then adds each game class under a text name
 * with engine::Component as its stated base. Those names are the ones written in the "type" entry
 * of the data, as in the examples in the class headers.
 */
#include "game/ui/ui_types.h"

#include "engine/core/core_types.h"
#include "engine/ui/ui_system.h"
#include "game/ui/achieve_icon_manager.h"
#include "game/ui/achieve_pop_up.h"
#include "game/ui/achievement_control.h"
#include "game/ui/achivment.h"
#include "game/ui/achivment_pop_up.h"
#include "game/ui/achivmnet_window.h"
#include "game/ui/chip_controller.h"
#include "game/ui/coins_manager.h"
#include "game/ui/currency_count.h"
#include "game/ui/move_loading_bg.h"
#include "game/ui/escape_to_menu.h"
#include "game/ui/in_game_gui_control.h"
#include "game/ui/loading_screen_ui.h"
#include "game/ui/loose_pop_up_control.h"
#include "game/ui/map_window.h"
#include "game/ui/pause_screen_control.h"
#include "game/ui/settings_window.h"
#include "game/ui/ui_check_box.h"
#include "game/ui/ui_like_fx.h"
#include "game/ui/ui_like_fx_composition.h"
#include "game/ui/ui_progress_bar_control.h"
#include "game/ui/ui_progress_bar_line.h"
#include "game/ui/ui_progress_bar_unit.h"
#include "game/ui/ui_revive_timer.h"
#include "game/ui/win_pop_up_control.h"
#include "game/ui/virtual_joystick_view.h"

namespace game {

void registerGameUITypes() {
  // The engine's types go in ahead of the game classes, whose fields refer to engine classes such
  // as Image, Text and Button.
  engine::registerCoreTypes();
  engine::registerUITypes();
  auto& r = engine::TypeRegistry::global();
  r.add<LoadingScreenUI, engine::Component>("LoadingScreenUI");
  r.add<EscapeToMenu, engine::Component>("EscapeToMenu");
  r.add<InGameGUIControl, engine::Component>("InGameGUIControl");
  // The base given here is engine::Component although the class derives from PopUpControl; the
  // shared pop-up fields reach the registry through describeShared in its describe method.
  r.add<WinPopUpControl, engine::Component>("WinPopUpControl");
  r.add<LoosePopUpControl, engine::Component>("LoosePopUpControl");
  r.add<UIReviveTimer, engine::Component>("UIReviveTimer");
  r.add<PauseScreenControl, engine::Component>("PauseScreenControl");
  r.add<CoinsManager, engine::Component>("CoinsManager");
  r.add<CurrencyCount, engine::Component>("CurrencyCount");
  r.add<MoveLoadingBG, engine::Component>("MoveLoadingBG");
  r.add<UIProgressBarUnit, engine::Component>("UIProgressBarUnit");
  r.add<UIProgressBarLine, engine::Component>("UIProgressBarLine");
  r.add<UIProgressBarControl, engine::Component>("UIProgressBarControl");
  r.add<ChipController, engine::Component>("ChipController");
  r.add<MapWindow, engine::Component>("MapWindow");
  r.add<SettingsWindow, engine::Component>("SettingsWindow");
  r.add<AchivmentPopUp, engine::Component>("AchivmentPopUp");
  r.add<Achivment, engine::Component>("Achivment");
  // The string has to match the spelling used in the data, so it can't be corrected on its own.
  // AchivmentPopUp and AchievePopUp are likewise two separate classes with separate names.
  r.add<AchivmnetWindow, engine::Component>("AchivmnetWindow");
  r.add<AchieveIconManager, engine::Component>("AchieveIconManager");
  r.add<AchievePopUp, engine::Component>("AchievePopUp");
  r.add<AchievementControl, engine::Component>("AchievementControl");
  r.add<UICheckBox, engine::Component>("UICheckBox");
  r.add<UILikeFX, engine::Component>("UILikeFX");
  r.add<UILikeFXComposition, engine::Component>("UILikeFXComposition");
  r.add<VirtualJoystickView, engine::Component>("VirtualJoystickView");
}

}  // namespace game
