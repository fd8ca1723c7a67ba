#include "game/composition/game_types.h"

#include "engine/core/core_types.h"

namespace game {

void registerGameTypes() { engine::registerCoreTypes(); }

}  // namespace game
