#include "game/composition/game_types.h"

#include "engine/core/core_types.h"
#include "engine/ui/ui_system.h"

namespace game {

void registerGameTypes() {
  engine::registerCoreTypes();
  engine::registerUITypes();
}

}  // namespace game
