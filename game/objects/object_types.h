#pragma once
namespace game {
// Registers the interactive-object components (CollisionBinder, IgnoreCollider,
// IgnoreAllCollidersOnObjects) by name, after the engine's core and physics types.
// Idempotent.
void registerObjectTypes();
}  // namespace game
