#pragma once
// The tiles level played headless from the menu: a data folder whose current level is
// Tiles, the shipped content, and readers for the floor, the bots and the puppet.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "game/composition/flow_control.h"
#include "game/composition/players_manager.h"
#include "engine/graph/graph.h"
#include "game/composition/level_binder.h"
#include "game/data/i_game_data_control.h"
#include "game/levels/tiles/actor_tiles_game_mode.h"
#include "game/levels/tiles/tile.h"
#include "game/levels/tiles/tiles_creator.h"
#include "game/puppet/i_player_control.h"
#include "harness/game_harness.h"

namespace tiles_test {

inline std::filesystem::path Script(const std::string& name) { return testing_support::shippedContent() / "Scripts" / name; }

// Boots the game on an empty data folder with --level Tiles; the script presses Play.
class TilesLevel {
 public:
  explicit TilesLevel(testing_support::GameHarness::Options options = {}) {
    if (options.scriptFile.empty()) options.scriptFile = Script("menu-to-level.json");
    options.levelId = "Tiles";
    game = std::make_unique<testing_support::GameHarness>(options);
  }
  game::FlowControl& flow() { return engine::ProjectContext::of(game->world())->resolve<game::FlowControl>(); }
  game::IGameDataControl& data() { return engine::ProjectContext::of(game->world())->resolve<game::IGameDataControl>(); }
  bool InLevel() {
    const std::vector<std::string> want = {"LoadingScene", "CombatScene", "InGameGUI", "Tiles"};
    return game->loadedScenes() == want && !flow().gameRunProcess && game::PlayersManager::Instance() &&
           !game::PlayersManager::Instance()->mainPlayer.empty();
  }
  bool Enter() { return game->runUntil([&] { return InLevel(); }, 10); }
  game::PlayersManager& players() { return *game::PlayersManager::Instance(); }
  game::IPlayerControl& puppet() { return *players().mainPlayer.front(); }
  // The level's stage as the quest-line actor runs it.
  game::ActorTilesGameMode* GameMode() {
    game::LevelBinder* binder = game->world().findFirst<game::LevelBinder>();
    if (!binder || !binder->referenceBinderGraph) return nullptr;
    auto* node = dynamic_cast<game::ActorAction*>(binder->referenceBinderGraph->node("mode"));
    return node ? dynamic_cast<game::ActorTilesGameMode*>(node->ActionRuntimeInstance()) : nullptr;
  }
  bool Won() {
    game::ActorTilesGameMode* mode = GameMode();
    return mode && mode->completed;
  }

  std::unique_ptr<testing_support::GameHarness> game;
};

}  // namespace tiles_test
