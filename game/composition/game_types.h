#pragma once
namespace game {
// Registers every engine and game class that content may name. Idempotent.
void registerGameTypes();
}  // namespace game
