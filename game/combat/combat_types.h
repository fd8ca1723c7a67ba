#pragma once
namespace game {
// Registers the phase hub and the combat intentions by name.
void registerCombatTypes();
}  // namespace game
