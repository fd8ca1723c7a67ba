// Steering the puppet from input scripts, as a player would, in the steering yard: the
// first level's puppet and services on an open floor with a 2 m platform and a crate
// (content/Scenes/SteeringYard.json).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/composition/players_manager.h"
#include "game/composition/trace_player_probe.h"
#include "game/puppet/i_player_control.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;

constexpr const char* kYard = "SteeringYard";

std::unique_ptr<GameHarness> playing(const char* scriptName) {
  GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / scriptName;
  options.levelScene = kYard;
  return std::make_unique<GameHarness>(options);
}

engine::Vector3 bodyCenter() { return game::PlayersManager::Instance()->mainPlayer.front()->GetBodyCenter(); }

TEST(Steering, ASlideToTheRightWalksThePuppetTowardPlusXAndAReleaseStopsIt) {
  auto game = playing("steer-walk-right.json");  // press at 4 s, slide right, release at 7 s
  game->runSeconds(3.9);
  const engine::Vector3 start = bodyCenter();
  game->runSeconds(3.0);
  const engine::Vector3 walked = bodyCenter();
  EXPECT_GT(walked.x - start.x, 2.0f);
  EXPECT_LT(std::abs(walked.z - start.z), 0.6f);
  EXPECT_GT(walked.y, 2.6f);  // still upright on the platform
  // The camera's target follows the body.
  const engine::Vector3 target = game->world().findObject("CombatScene/CameraTarget")->transform().position();
  EXPECT_LT(engine::distance(target, walked), 1.5f);
  game->runSeconds(1.0);
  const engine::Vector3 settled = bodyCenter();
  game->runSeconds(1.0);
  EXPECT_LT(engine::distance(bodyCenter(), settled), 0.25f);  // released: it stops
}

TEST(Steering, WalkingOffTheLedgeFallsKnocksOutAndLandsBackInTheMovingBehaviour) {
  auto game = playing("steer-off-ledge.json");  // walks right off the platform's edge at x = 5
  std::vector<std::string> behaviours;
  bool knockedOutWhileFalling = false;
  engine::Json last;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    game->runFrames(1);
    last = game::tracePlayer(game->world());
    if (last.is_null() || last["behaviour"].is_null()) continue;
    const std::string b = last["behaviour"].get<std::string>();
    if (behaviours.empty() || behaviours.back() != b) behaviours.push_back(b);
    if (b == "PlayerPuppetFallingBehaviour" && last["knocked_out"] == true) knockedOutWhileFalling = true;
  }
  ASSERT_GE(behaviours.size(), 3u);
  EXPECT_EQ(behaviours.front(), "PlayerPuppetMovingBehaviour");
  EXPECT_NE(std::find(behaviours.begin(), behaviours.end(), "PlayerPuppetFallingBehaviour"), behaviours.end());
  EXPECT_TRUE(knockedOutWhileFalling);
  // Landed on the lower floor: moving again, and still knocked out.
  EXPECT_EQ(behaviours.back(), "PlayerPuppetMovingBehaviour");
  EXPECT_EQ(last["on_ground"], true);
  EXPECT_EQ(last["knocked_out"], true);
  EXPECT_LT(last["body_center"][1].get<float>(), 1.0f);
}

TEST(Steering, ATouchSlideSteersThePuppetExactlyLikeAMouseSlide) {
  // The same slide as steer-walk-right.json, by finger.
  auto run = [](const char* script) {
    auto game = playing(script);
    game->runSeconds(3.9);
    const engine::Vector3 start = bodyCenter();
    game->runSeconds(4.1);
    return std::pair{bodyCenter().x - start.x, game::tracePlayer(game->world()).dump()};
  };
  const auto [touchWalked, touchTrace] = run("steer-walk-right-touch.json");
  EXPECT_GT(touchWalked, 2.0f);
  EXPECT_EQ(touchTrace, run("steer-walk-right.json").second);
}

TEST(Steering, TheSameScriptAndSeedGiveTheSameRun) {
  // One game at a time: the players registry is the world's single instance.
  auto run = [] {
    auto game = playing("steer-walk-right.json");
    game->runSeconds(8);
    return game::tracePlayer(game->world()).dump();
  };
  const std::string first = run();
  EXPECT_NE(first, "null");
  EXPECT_EQ(first, run());
}

}  // namespace

namespace {

}  // namespace

#include "engine/physics/rigidbody.h"
#include "game/input/drag_control.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/player_control.h"

namespace {

TEST(Steering, AScriptedDragHaulsThePuppetAndEndsByItself) {
  auto game = playing("menu-to-level.json");
  game->runSeconds(4);
  auto* hub = dynamic_cast<game::PlayerControl*>(game::PlayersManager::Instance()->mainPlayer.front());
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->devezOrizPhysics);
  engine::Rigidbody* torso = hub->devezOrizPhysics->GetTorso();
  ASSERT_NE(torso, nullptr);
  auto* drag = game->world().findObject("CombatScene/DragControl")->getComponent<game::DragControl>();
  ASSERT_NE(drag, nullptr);
  // A limp puppet follows the spring (the drag behaviour relaxes it the same way).
  hub->KnockOut(5);
  game->runSeconds(0.5);
  const engine::Vector3 start = bodyCenter();
  drag->StartDrag(*torso);
  drag->SetPositionOverTime(torso->object().transform().position() + engine::Vector3{3, 0.5f, 0}, 1.0f);
  EXPECT_NE(drag->dragMode, game::DragMode::None);
  game->runSeconds(1.5);
  EXPECT_EQ(drag->dragMode, game::DragMode::None);  // ended by itself
  // The torso is hauled 3 m through a spring while the limp body drags on the floor; it
  // covers well over a metre of it.
  EXPECT_GT(bodyCenter().x - start.x, 1.0f);
}

}  // namespace

namespace {

// Holding D for three seconds walks the puppet exactly as a finger that slides a quarter
// of the screen to the right and stays there; W and the arrow keys as the matching slides.
TEST(KeySteering, AKeyPressSteersThePuppetAsTheSameSlideDoes) {
  testing_support::TempDir scripts("marionette-scripts");
  const auto run = [&](const std::string& name, const std::string& steps) {
    const auto file = scripts.write(name, R"([{"at": 0.5, "press": "MainMenu/Canvas/PlayButton"}, )" + steps + "]");
    GameHarness::Options options;
    options.scriptFile = file;
    options.levelScene = kYard;
    GameHarness game(options);
    game.runSeconds(3.9);
    const engine::Vector3 start = bodyCenter();
    game.runSeconds(4.0);
    return std::pair{start, bodyCenter()};
  };
  struct Case {
    const char* key;
    const char* slideTo;  // from the middle of the 1280 x 720 screen
  };
  for (const Case& c : {Case{"D", "[960, 360]"}, Case{"Up", "[640, 540]"}}) {
    SCOPED_TRACE(c.key);
    const auto [slideStart, slid] =
        run("slide.json", std::string(R"({"frame": 240, "down": [640, 360]}, {"frame": 241, "move": )") + c.slideTo +
                              R"(}, {"frame": 421, "up": )" + c.slideTo + "}");
    const auto [keyStart, keyed] = run("keys.json", std::string(R"({"frame": 241, "key_down": ")") + c.key +
                                                        R"("}, {"frame": 421, "key_up": ")" + c.key + R"("})");
    EXPECT_LT(engine::distance(slideStart, keyStart), 1e-4f);
    EXPECT_GT(engine::distance(slideStart, slid), 2.0f);  // it walked
    EXPECT_LT(engine::distance(slid, keyed), 0.05f) << slid.x << " " << slid.z << " / " << keyed.x << " " << keyed.z;
  }
}

}  // namespace
