#pragma once
namespace game {
// Registers the pinball table's steps, props and the CircleRadians node.
void registerPinballTypes();
}  // namespace game
