#pragma once
namespace game {
// Registers the tile bots' intentions by name. Idempotent.
void registerTileIntentionTypes();
}  // namespace game
