#include "game/ui/ui_types.h"

#include "engine/core/core_types.h"
#include "game/ui/coins_manager.h"
#include "game/ui/escape_to_menu.h"
#include "game/ui/in_game_gui_control.h"
#include "game/ui/loose_pop_up_control.h"
#include "game/ui/pause_screen_control.h"
#include "game/ui/ui_revive_timer.h"
#include "game/ui/win_pop_up_control.h"
#include "game/ui/loading_screen_ui.h"

namespace game {

void registerGameUITypes() {
  engine::registerCoreTypes();
  engine::TypeRegistry::global().add<LoadingScreenUI, engine::Component>("LoadingScreenUI");
  auto& r = engine::TypeRegistry::global();
  r.add<EscapeToMenu, engine::Component>("EscapeToMenu");
  r.add<InGameGUIControl, engine::Component>("InGameGUIControl");
  r.add<WinPopUpControl, engine::Component>("WinPopUpControl");
  r.add<LoosePopUpControl, engine::Component>("LoosePopUpControl");
  r.add<UIReviveTimer, engine::Component>("UIReviveTimer");
  r.add<PauseScreenControl, engine::Component>("PauseScreenControl");
  r.add<CoinsManager, engine::Component>("CoinsManager");
}

}  // namespace game
