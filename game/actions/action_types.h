#pragma once
namespace game {
// Registers the action machine's classes (the action base, the graph nodes and
// components of the actor graph, the sequencer and root machine) by name, after the
// engine's core types. Idempotent.
void registerActionTypes();
}  // namespace game
