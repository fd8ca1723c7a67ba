#pragma once
namespace game {

// Which of the two data stores: the one shipped with the game, or the saved progress.
enum class StorageType { ReadOnly = 0, ReadAndWrite = 1 };

}  // namespace game
