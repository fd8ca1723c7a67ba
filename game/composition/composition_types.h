#pragma once
namespace game {
// Registers the flow, time and level-composition classes by name.
void registerCompositionTypes();
}  // namespace game
