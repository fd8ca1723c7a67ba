#pragma once
namespace game {
// Registers the actor and its components (vision, locomotion, body, navigation) by
// name, after the engine's core types and the action machine's classes. Idempotent.
void registerActorTypes();
}  // namespace game
