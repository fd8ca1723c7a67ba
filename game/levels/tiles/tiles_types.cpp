/*
 * Enters the level's types in the global type registry, after the action types and the tile
 * intention types have been registered by their own functions.
 */
#include "game/levels/tiles/tiles_types.h"

#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/combat/tile_intention_types.h"
#include "game/levels/tiles/actor_tiles_game_mode.h"
#include "game/levels/tiles/actor_tiles_reset.h"
#include "game/levels/tiles/destroyed_tile.h"
#include "game/levels/tiles/grid_spawner.h"
#include "game/levels/tiles/line.h"
#include "game/levels/tiles/tile.h"
#include "game/levels/tiles/tile_map2_0.h"
#include "game/levels/tiles/tile_map_switcher.h"
#include "game/levels/tiles/tiles_controller.h"
#include "game/levels/tiles/tiles_creator.h"

namespace game {

void registerTilesTypes() {
  registerActionTypes();
  registerTileIntentionTypes();
  auto& r = engine::TypeRegistry::global();
  // The string is the registered name and is independent of the C++ identifier, so renaming a
  // class does not rename it for content that refers to it.
  r.add<Tile, engine::Component>("Tile");
  r.add<TilesCreator, engine::Component>("TilesCreator");
  r.add<Line, engine::Component>("Line");
  r.add<TilesController, engine::Component>("TilesController");
  r.add<DestroyedTile, engine::Component>("DestroyedTile");
  r.add<TileMapSwitcher, engine::Component>("TileMapSwitcher");
  r.add<TileMap2_0, engine::Component>("TileMap2_0");
  r.add<GridSpawner, engine::Component>("GridSpawner");
  // These two are registered with ActorAction as their base, unlike the floor components above,
  // which derive from engine::Component.
  r.add<ActorTilesGameMode, ActorAction>("ActorTilesGameMode");
  r.add<ActorTilesReset, ActorAction>("ActorTilesReset");
}

}  // namespace game
