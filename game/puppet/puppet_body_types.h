#pragma once
namespace game {
// Registers the puppet's body by name: the body physics and movement controller, the
// movement-state assets, the animation and ragdoll components and the body support
// components, after the engine's core, physics, animation and IK types. Idempotent.
void registerPuppetBodyTypes();
}  // namespace game
