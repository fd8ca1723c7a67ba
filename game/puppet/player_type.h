#pragma once
// The kind of character a spawner asks the character factory for.
#include <cstdint>

namespace game {

enum class PlayerType : int32_t { MainPlayer = 0, NPC = 1 };

}  // namespace game
