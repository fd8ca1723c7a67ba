#pragma once
// Registers the armoury, weapons and projectiles with the type registry.
namespace game {
void registerCombatTypes();
}
