#pragma once
namespace game {
// Registers the tiles level's floor components, its steps and the tile bots'
// intentions by name. Idempotent.
void registerTilesTypes();
}  // namespace game
