#pragma once
namespace game {
// Registers the utility components (PathHolder, Spline) by name, after the engine's
// core types. Idempotent.
void registerUtilTypes();
}  // namespace game
