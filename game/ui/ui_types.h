#pragma once
namespace game {
// Registers the in-game interface classes by name.
void registerGameUITypes();
}  // namespace game
