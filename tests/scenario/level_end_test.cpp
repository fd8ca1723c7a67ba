// The end of a level, played headless on the shipped content: the finish step starts the
// outro, the win pop-up opens when it ends, and its next button pays the reward and
// moves the flow on to the next level of the list.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/scene_object.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/ui/ui_system.h"
#include "game/combat/combat_controller.h"
#include "game/composition/flow_control.h"
#include "game/composition/players_manager.h"
#include "game/composition/trace_player_probe.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"
#include "game/puppet/i_player_control.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;

std::vector<std::string> analyticsLines(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t countContaining(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

class LevelEndTest : public ::testing::Test {
 protected:
  LevelEndTest() {
    GameHarness::Options options;
    options.scriptFile = testing_support::shippedContent() / "Scripts" / "steer-walk-forward.json";
    game = std::make_unique<GameHarness>(options);
  }
  game::FlowControl& flow() { return engine::ProjectContext::of(game->world())->resolve<game::FlowControl>(); }
  game::IGameDataControl& data() { return engine::ProjectContext::of(game->world())->resolve<game::IGameDataControl>(); }
  std::string stage() {
    engine::Json player = game::tracePlayer(game->world());
    return player.is_null() || player["stage"].is_null() ? "" : player["stage"].get<std::string>();
  }
  game::CombatController& combat() {
    return *game->world().findObject("CombatScene/CombatController")->getComponent<game::CombatController>();
  }
  engine::SceneObject* winPopUp() { return game->world().findObject("InGameGUI/WinPopUp"); }
  bool winShown() {
    engine::SceneObject* win = winPopUp();
    return win && win->activeInHierarchy();
  }
  // Walks forward (the script) and then drops the crate into the void, as pushing it
  // off the edge does.
  void playToTheFinish() {
    ASSERT_TRUE(game->runUntil([&] { return stage() == "ActorFall"; }, 12));
    engine::SceneObject* crate = game->world().findObject("Level1/Crate");
    ASSERT_NE(crate, nullptr);
    crate->transform().setPosition({0, -5, 11});
    ASSERT_TRUE(game->runUntil([&] { return combat().state == game::CombatState::Outro; }, 2));
  }

  std::unique_ptr<GameHarness> game;
};

TEST_F(LevelEndTest, TheFinishStepStopsTheCharacterAndTheWinPopUpOpensOneSecondLater) {
  ASSERT_TRUE(game->runUntil([&] { return game->world().findObject("InGameGUI/WinPopUp") != nullptr; }, 10));
  EXPECT_FALSE(winShown()) << "the win pop-up is hidden while the level runs";
  playToTheFinish();
  EXPECT_FALSE(winShown());
  game->runSeconds(0.85);
  EXPECT_FALSE(winShown());
  game->runSeconds(0.25);
  EXPECT_TRUE(winShown());
  // The character no longer follows the input hub.
  game::IPlayerControl* player = game::PlayersManager::Instance()->mainPlayer.front();
  EXPECT_EQ(player->GetMoveVector(), engine::Vector3::zero());
  // A finished sequence is quiet: its last step's Done is not reported every frame.
  const size_t before = game->log().count("LeftWithoutTransition");
  game->runSeconds(1);
  EXPECT_EQ(game->log().count("LeftWithoutTransition"), before);
}

TEST_F(LevelEndTest, NextPaysFiftyCoinsAndStartsTheNextLevelOfTheList) {
  playToTheFinish();
  ASSERT_TRUE(game->runUntil([&] { return winShown(); }, 3));
  engine::UISystem& ui = engine::uiOf(game->world());
  ASSERT_TRUE(ui.pressButton("InGameGUI/WinPopUp/Next"));
  EXPECT_FALSE(ui.pressButton("InGameGUI/WinPopUp/Next")) << "the button takes one press";
  EXPECT_EQ(data().GetPlayerPrefsData()->currency, 0) << "the reward is paid when the flow moves on";
  game->runSeconds(1.6);
  EXPECT_FALSE(game->world().findObject("InGameGUI/WinPopUp/Next")->activeSelf()) << "hidden 1.5 s after the press";
  EXPECT_EQ(game->log().count("FlowControl: RunNextGameStartProcess"), 0u);
  game->runSeconds(2.1);
  EXPECT_EQ(game->log().count("FlowControl: RunNextGameStartProcess"), 1u);

  const auto player = data().GetPlayerPrefsData();
  EXPECT_EQ(player->currency, 50);
  EXPECT_EQ(player->level_number, 2);
  EXPECT_EQ(player->currentLevel.value_or(""), data().GetLevelAssetsData()[1]->Id());
  const auto lines = analyticsLines(game->dataDir());
  ASSERT_EQ(countContaining(lines, "\"level_finish\""), 1u);
  const std::string finish = *std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("level_finish") != std::string::npos;
  });
  EXPECT_NE(finish.find("\"result\":\"win\""), std::string::npos) << finish;
  EXPECT_NE(finish.find("\"progress\":100"), std::string::npos) << finish;
  EXPECT_NE(finish.find("_Level1\""), std::string::npos) << finish;
  // The saved file says the same.
  std::ifstream saved(game->dataDir() / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json");
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"currency\": 50"), std::string::npos) << text;
}

TEST_F(LevelEndTest, ALossOpensTheLosePopUpAndFreezesTime) {
  ASSERT_TRUE(game->runUntil([&] { return game->world().findObject("InGameGUI/LoosePopUp") != nullptr && stage() != ""; }, 10));
  EXPECT_FALSE(game->world().findObject("InGameGUI/LoosePopUp")->activeSelf());
  combat().MainPlayerDied(game::PlayersManager::Instance()->mainPlayer.front());
  EXPECT_TRUE(game->world().findObject("InGameGUI/LoosePopUp")->activeSelf());
  game->runSeconds(1.2);
  EXPECT_NEAR(game->world().time().timeScale(), 0.07f, 1e-3f);
}

}  // namespace
