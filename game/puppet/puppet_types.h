#pragma once
namespace game {
// Registers the character components (the hub and its factory, the character
// description, attributes, collision and damage, and the body holders the hub looks up)
// by name, after the engine's core, physics and animation types and the object types.
// Idempotent.
void registerPuppetTypes();
}  // namespace game
