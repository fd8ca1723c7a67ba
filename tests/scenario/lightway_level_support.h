/*
 * Drives one harness run that is pinned to the Lightway level and looks its objects up through the
 * live world on every call. Nothing found is cached, so the readers still work after a restart has
 * rebuilt the level, while pointers a test kept from before may not. Enter has to succeed before
 * the puppet and player readers are used, since they dereference without a check.
 */
#pragma once
// The light-way level played headless from the menu: a data folder whose current level
// is Lightway, the shipped content, and readers for the race, the followers and the
// puppet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/graph/graph.h"
#include "game/actions/actor_action.h"
#include "game/composition/bot_spawn_actor.h"
#include "game/composition/flow_control.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/levels/lightway/actor_lightway_game_mode.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/i_player_control.h"
#include "game/puppet/player_control.h"
#include "harness/game_harness.h"

namespace lightway_test {

inline std::filesystem::path Script(const std::string& name) { return testing_support::shippedContent() / "Scripts" / name; }

// Boots the game on an empty data folder with --level Lightway; the script presses Play.
class LightwayLevel {
 public:
  // A script the caller chose is kept, but the level id is overwritten whatever the options held.
  explicit LightwayLevel(testing_support::GameHarness::Options options = {}) {
    if (options.scriptFile.empty()) options.scriptFile = Script("menu-to-level.json");
    options.levelId = "Lightway";
    game = std::make_unique<testing_support::GameHarness>(options);
  }
  game::FlowControl& flow() { return engine::ProjectContext::of(game->world())->resolve<game::FlowControl>(); }
  game::IGameDataControl& data() { return engine::ProjectContext::of(game->world())->resolve<game::IGameDataControl>(); }
  bool InLevel() {
    // The comparison is exact: an extra scene or another order counts as not in the level.
    const std::vector<std::string> want = {"LoadingScene", "CombatScene", "InGameGUI", "Lightway"};
    // Instance() is tested before mainPlayer is read, and a non-empty mainPlayer is what makes
    // front() in puppet() valid.
    return game->loadedScenes() == want && !flow().gameRunProcess && game::PlayersManager::Instance() &&
           !game::PlayersManager::Instance()->mainPlayer.empty() && GameMode();
  }
  bool Enter() { return game->runUntil([&] { return InLevel(); }, 10); }
  game::PlayersManager& players() { return *game::PlayersManager::Instance(); }
  game::IPlayerControl& puppet() { return *players().mainPlayer.front(); }
  std::vector<game::IPlayerControl*> followers() { return players().enemies; }
  // The player's stage as the quest-line actor runs it.
  game::ActorLightwayGameMode* GameMode() {
    game::LevelBinder* binder = game->world().findFirst<game::LevelBinder>();
    // Null until the graph exists and its node has a running instance, which lets InLevel poll
    // this while the level loads.
    if (!binder || !binder->referenceBinderGraph) return nullptr;
    auto* node = dynamic_cast<game::ActorAction*>(binder->referenceBinderGraph->node("mode"));
    return node ? dynamic_cast<game::ActorLightwayGameMode*>(node->ActionRuntimeInstance()) : nullptr;
  }
  // Each follower's top intention and the behaviour under it, by class name.
  std::map<game::IPlayerControl*, std::pair<std::string, std::string>> FollowerStates() {
    std::map<game::IPlayerControl*, std::pair<std::string, std::string>> out;
    for (game::BotSpawnActor* spawner : game->world().findAll<game::BotSpawnActor>()) {
      auto* root = spawner->graphCopy ? dynamic_cast<game::ActorAction*>(spawner->graphCopy->node("root")) : nullptr;
      game::ActorAction* instance = root ? root->ActionRuntimeInstance() : nullptr;
      game::IPlayerControl* bot = spawner->actor ? spawner->actor->GetPlayerControl() : nullptr;
      game::ActorAction* top = instance ? instance->CurrentAction() : nullptr;
      game::ActorAction* under = top ? top->CurrentAction() : nullptr;
      // Spawners without an actor share the null key, so two of them leave one entry, the later
      // one's. A missing action gives an empty name.
      out[bot] = {top ? game::TypeKey::OfInstance(*top).Name() : "", under ? game::TypeKey::OfInstance(*under).Name() : ""};
    }
    return out;
  }
  // Also false for null or for a character that is not a PlayerControl, so false alone does not
  // prove it stands.
  static bool KnockedOut(game::IPlayerControl* character) {
    auto* hub = dynamic_cast<game::PlayerControl*>(character);
    return hub && hub->devezOrizPhysics && hub->devezOrizPhysics->IsKnockedOut();
  }

  // Tests reset this to end the run and complete the trace; read the data folder first, and call
  // no reader afterwards.
  std::unique_ptr<testing_support::GameHarness> game;
};

}  // namespace lightway_test
