#pragma once
namespace game {
// Registers the input hub, the steering strategies, the keyboard camera mover, the
// move button and the drag control by name, after the engine's core, physics and
// render types. Idempotent.
void registerInputTypes();
}  // namespace game
