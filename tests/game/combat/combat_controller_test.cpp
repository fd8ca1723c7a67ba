// The level's phase hub: the intro countdown, the outro's one second and the order of
// the loss events.
#include "game/combat/combat_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/combat/combat_types.h"

namespace game {
namespace {

// Steps a world in 0.1 s frames and watches the phase hub through its events. The fixture records
// the intro and outro endings by name in one list and the remaining countdown values in another,
// so tests can compare both order and count. Each timed test checks just before and just after the
// expected moment, which leaves room for frame granularity.
class CombatControllerTest : public ::testing::Test {
 protected:
  CombatControllerTest() {
    registerCombatTypes();
    hub = &world.createObject("CombatController").addComponent<CombatController>();
    hub->introEnds.subscribe(this, [this] { events.push_back("introEnds"); });
    hub->outroEnds.subscribe(this, [this] { events.push_back("outroEnds"); });
    hub->combatIntroTimeChanged.subscribe(this, [this](float left) { reported.push_back(left); });
    // One frame passes before each test body, so the phases start in a world that is already
    // running.
    world.runFrame(kFrame);
  }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.runFrame(kFrame);
  }

  static constexpr float kFrame = 0.1f;
  engine::World world;
  CombatController* hub = nullptr;
  std::vector<std::string> events;
  std::vector<float> reported;
};

TEST_F(CombatControllerTest, TheIntroCountsDownTwoSecondsOfGameTimeAndEndsAtOrBelowZero) {
  hub->IntroStarts();
  EXPECT_EQ(hub->state, CombatState::Intro);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(reported.front(), 2.0f);
  Seconds(1.9f);
  EXPECT_TRUE(events.empty());
  // The total is now 2.2 s, past the two-second mark by more than one frame, so rounding in the
  // summed frame times cannot decide the result.
  Seconds(0.3f);
  EXPECT_EQ(events, std::vector<std::string>{"introEnds"});
  EXPECT_LE(reported.back(), 0.0f + 1e-5f);
  // The value before the last must still be positive, which shows that the countdown stops
  // reporting once it has reached zero.
  EXPECT_GT(reported[reported.size() - 2], 0.0f);
}

TEST_F(CombatControllerTest, TheOutroEndsOneSecondOfScaledTimeAfterItStarts) {
  hub->CombatStarts();
  EXPECT_EQ(hub->state, CombatState::TheFight);
  hub->OutroStarts();
  EXPECT_EQ(hub->state, CombatState::Outro);
  Seconds(0.9f);
  EXPECT_TRUE(events.empty());
  world.time().setTimeScale(0);  // frozen time holds the outro
  Seconds(1.0f);
  EXPECT_TRUE(events.empty());
  world.time().setTimeScale(1);
  // Scaled time is now 0.9 + 0 + 0.2 = 1.1 s; the frozen second adds nothing.
  Seconds(0.2f);
  EXPECT_EQ(events, std::vector<std::string>{"outroEnds"});
}

TEST_F(CombatControllerTest, TheMainPlayersDeathEndsTheCombatBeforeReportingTheLoss) {
  // These two are subscribed here and not in the fixture because other tests compare the whole
  // event list exactly.
  hub->combatEnds.subscribe(this, [this] { events.push_back("combatEnds"); });
  hub->combatEndsLoose.subscribe(this, [this] { events.push_back("combatEndsLoose"); });
  hub->MainPlayerDied(nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"combatEnds", "combatEndsLoose"}));
}

}  // namespace
}  // namespace game
