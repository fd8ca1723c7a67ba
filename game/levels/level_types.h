#pragma once
namespace game {
// Registers the level steps by name.
void registerLevelTypes();
}  // namespace game
