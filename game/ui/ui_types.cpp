#include "game/ui/ui_types.h"

#include "engine/core/core_types.h"
#include "game/ui/escape_to_menu.h"
#include "game/ui/loading_screen_ui.h"
#include "game/ui/virtual_joystick_view.h"

namespace game {

void registerGameUITypes() {
  engine::registerCoreTypes();
  engine::TypeRegistry::global().add<LoadingScreenUI, engine::Component>("LoadingScreenUI");
  engine::TypeRegistry::global().add<EscapeToMenu, engine::Component>("EscapeToMenu");
  engine::TypeRegistry::global().add<VirtualJoystickView, engine::Component>("VirtualJoystickView");
}

}  // namespace game
