#pragma once
namespace game {
// Registers the Noir level's steps and props by name, and the chalk blit shaders.
// Idempotent.
void registerNoirTypes();
}  // namespace game
