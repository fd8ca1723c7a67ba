#pragma once
namespace game {

// Whether a level has been reached; saved as its integer value.
enum class LevelAccessStatus { Locked = 0, Unlocked = 1 };

}  // namespace game
