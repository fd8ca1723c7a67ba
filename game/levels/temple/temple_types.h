#pragma once
namespace game {
// Registers the temple level's props, its fog of war and its steps by name. Idempotent.
void registerTempleTypes();
}  // namespace game
