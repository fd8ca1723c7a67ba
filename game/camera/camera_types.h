#pragma once
namespace game {
// Registers the camera rig hub by name, after the engine's core and render types.
// Idempotent.
void registerCameraTypes();
}  // namespace game
