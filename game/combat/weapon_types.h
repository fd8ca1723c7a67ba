#pragma once
// Registers the armoury, weapons and projectiles by name.
namespace game {
void registerWeaponTypes();
}
