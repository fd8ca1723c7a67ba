#pragma once
// Seconds spent in the current stage of the level: a LevelTimer reset at each stage.
#include "game/composition/level_timer.h"

namespace game {

class StageTimer : public LevelTimer {};

}  // namespace game
