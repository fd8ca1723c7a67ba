#pragma once
namespace game {
// Registers the light-way level's components and action nodes by name.
void registerLightwayTypes();
}  // namespace game
