// Makes the pictures of the first level in docs/screenshots/ (at its start,
// mid-tutorial, the win pop-up; the menus' pictures come from their own scripts, see
// docs/menus.md). Not part of the suite: it writes into the source tree. Run it after a
// change to the look with
//
//   build/tests/test_scenario --gtest_also_run_disabled_tests --gtest_filter='DocsScreenshots.*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/scene_object.h"
#include "game/composition/players_manager.h"
#include "game/composition/trace_player_probe.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;

const std::filesystem::path kDocs = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "docs" / "screenshots";

std::unique_ptr<GameHarness> drawing(const char* script) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / script;
  options.screenshotFile = kDocs / "unused.png";
  return std::make_unique<GameHarness>(options);
}

std::string stage(GameHarness& game) {
  const engine::Json player = game::tracePlayer(game.world());
  return player.is_null() || player["stage"].is_null() ? "" : player["stage"].get<std::string>();
}

TEST(DocsScreenshots, DISABLED_LevelStartMidTutorialAndWin) {
  std::filesystem::create_directories(kDocs);
  {
    auto game = drawing("menu-to-level.json");
    ASSERT_TRUE(game->app().drawing());
    ASSERT_TRUE(game->runUntil([] { return game::PlayersManager::Instance() && !game::PlayersManager::Instance()->mainPlayer.empty(); }, 10));
    game->runSeconds(1.5);
    ASSERT_TRUE(game->app().saveScreenshot(kDocs / "level1-start.png"));
  }
  auto game = drawing("win-level1.json");  // walks up from 3 s, pushing the crate
  ASSERT_TRUE(game->runUntil([&] { return stage(*game) == "ActorMoveBox"; }, 12));
  game->runSeconds(1.5);  // still walking: the joystick shows, the quest bar has the second step
  ASSERT_TRUE(game->app().saveScreenshot(kDocs / "level1-tutorial.png"));
  // The end, as the script plays it.
  ASSERT_TRUE(game->runUntil([&] {
    engine::SceneObject* win = game->world().findObject("InGameGUI/WinPopUp");
    return win && win->activeInHierarchy();
  }, 60));
  game->runSeconds(0.6);  // the pop-up's entrance has played
  ASSERT_TRUE(game->app().saveScreenshot(kDocs / "level1-win.png"));
}

}  // namespace
