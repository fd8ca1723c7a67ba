#pragma once
namespace game {
// Registers the robbery level's props, its steps and the guards' behaviours by name.
// Idempotent.
void registerRobberyTypes();
}  // namespace game
