// ActorVision: perceptions run only for waiting callbacks, each callback once; the four
// perceptions' queries on a real physics scene; the cone's fan and its steady state
// without allocations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor_test_hub.h"
#include "allocation_counter.h"
#include "engine/core/log.h"
#include "game/actions/actor_vision.h"
#include "game/actions/front_cone_perception.h"
#include "game/actions/interactions_around_perception.h"
#include "game/actions/objects_around_perception.h"
#include "game/actions/objects_in_front_perception.h"
#include "game/composition/players_manager.h"

namespace game::test {
namespace {

using Found = std::vector<engine::Collider*>;

// Keeps the order of the found list, so a test can compare order and duplicates as well as
// content.
std::vector<std::string> Names(const Found& found) {
  std::vector<std::string> out;
  for (engine::Collider* c : found) out.push_back(c->object().name());
  return out;
}

class VisionTest : public ::testing::Test {
 protected:
  // The hub is built from the rig, so rig has to stay declared before it. Setting the player
  // control is what adds the perceptions, so each test starts with four of them.
  VisionTest() : hub(rig) {
    vision = &rig.world.createObject("Vision").addComponent<ActorVision>();
    vision->SetPlayerControl(&hub);
  }
  // Returns the first match in list order, so after a second SetPlayerControl it still gives the
  // earlier instance. A missing type throws, because a reference has no null to return.
  template <typename P>
  P& Perception() {
    for (size_t i = 0; i < vision->PerceptionCount(); ++i)
      if (auto* p = dynamic_cast<P*>(&vision->PerceptionAt(i))) return *p;
    throw std::logic_error("no such perception");
  }

  ActorRig rig;
  TestHub hub;
  ActorVision* vision = nullptr;
};

TEST_F(VisionTest, CharacterAssignmentAddsTheFourPerceptionsInOrderEachTime) {
  ASSERT_EQ(vision->PerceptionCount(), 4u);
  EXPECT_NE(dynamic_cast<ObjectsAroundPerception*>(&vision->PerceptionAt(0)), nullptr);
  EXPECT_NE(dynamic_cast<ObjectsInFrontPerception*>(&vision->PerceptionAt(1)), nullptr);
  EXPECT_NE(dynamic_cast<InteractionsAroundPerception*>(&vision->PerceptionAt(2)), nullptr);
  EXPECT_NE(dynamic_cast<FrontConePerception*>(&vision->PerceptionAt(3)), nullptr);
  // Assigning even the same hub appends another four to the existing ones and replaces nothing: 4
  // + 4 = 8.
  vision->SetPlayerControl(&hub);
  EXPECT_EQ(vision->PerceptionCount(), 8u);
  EXPECT_EQ(vision->GetPlayerControl(), &hub);
}

TEST_F(VisionTest, NothingRunsWithoutAWaitingCallback) {
  rig.hero->transform().setPosition({0, 0, 0});
  vision->Step();
  EXPECT_EQ(Perception<FrontConePerception>().RayCount(), 0);
  // Serves as a sign that the perception has not run: with the hero at the origin facing +z, a run
  // would move the box to {0, 1, 1.5}.
  EXPECT_EQ(Perception<ObjectsInFrontPerception>().boxPosition, engine::Vector3::zero());

  int calls = 0;
  vision->Filter<FrontConePerception>([&](const Found&) { ++calls; });
  vision->Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Perception<FrontConePerception>().RayCount(), 20);
  // Only the asked-for perception ran.
  EXPECT_EQ(Perception<ObjectsInFrontPerception>().boxPosition, engine::Vector3::zero());
}

TEST_F(VisionTest, InteractionsCallbackFiresOnceWithLayer13NearTheBodyCentre) {
  // The torso (body centre) is at (0, 1, 0).
  rig.Ball("Lever", {1.0f, 1, 0}, 13);
  rig.Ball("FarLever", {0, 1, 3}, 13);
  rig.Ball("Crate", {0.5f, 1, 0}, 0);
  std::vector<Found> calls;
  vision->Filter<InteractionsAroundPerception>([&](const Found& found) { calls.push_back(found); });
  // Index 2 is the place of InteractionsAroundPerception in the order the perceptions are added.
  EXPECT_EQ(vision->WaitingCount(2), 1u);
  vision->Step();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(Names(calls[0]), std::vector<std::string>{"Lever"});
  EXPECT_EQ(vision->WaitingCount(2), 0u);
  vision->Step();
  // A whole world frame is tried as well as a direct Step, and neither calls the callback again.
  rig.world.runFrame(0.02f);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(VisionTest, CallbacksRunInRegistrationOrderAndReRegistrationWaitsForTheNextStep) {
  std::vector<std::string> journal;
  std::function<void(const Found&)> again = [&](const Found&) {
    journal.push_back("again");
    // The limit of 4 keeps a failure finite: if Step also ran callbacks added during it, this one
    // would repeat until the journal held four entries. As it is, the first Step leaves two
    // entries and the second adds one.
    if (journal.size() < 4) vision->Filter<ObjectsAroundPerception>(again);
  };
  vision->Filter<ObjectsAroundPerception>([&](const Found&) { journal.push_back("first"); });
  vision->Filter<ObjectsAroundPerception>(again);
  vision->Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "again"}));
  vision->Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "again", "again"}));
}

TEST_F(VisionTest, FilterForAMissingPerceptionLogsAndRegistersNothing) {
  struct EarPerception : IPerception {
    const Found* Tick() override { return nullptr; }
    void OnDraw(std::vector<RayToDraw>&) const override {}
  };
  engine::ScopedLogCapture log;
  vision->Filter<EarPerception>([](const Found&) { FAIL(); });
  EXPECT_EQ(log->count("No perception with type EarPerception found in this Actor"), 1u);
  // Checks each perception in turn, so the refused callback cannot have been attached to a
  // different one.
  for (size_t i = 0; i < vision->PerceptionCount(); ++i) EXPECT_EQ(vision->WaitingCount(i), 0u);
}

TEST_F(VisionTest, AroundAndInFrontLeaveOutLayer30) {
  rig.hero->transform().setPosition({0, 0, 0});  // facing +z; view vector +z
  rig.Ball("Near", {3, 1, 0}, 0);
  // Mirrors Near across the hero, as AheadHidden mirrors Ahead, so the layer alone explains why
  // the two are missing from the results.
  rig.Ball("Hidden", {-3, 1, 0}, 30);
  rig.Ball("Far", {6, 1, 0}, 0);
  rig.Ball("Ahead", {0.5f, 1, 2.5f}, 0, 0.1f);
  rig.Ball("AheadHidden", {-0.5f, 1, 2.5f}, 30, 0.1f);
  rig.Ball("Behind", {0, 1, -1.5f}, 0, 0.1f);
  Found around, front;
  vision->Filter<ObjectsAroundPerception>([&](const Found& f) { around = f; });
  vision->Filter<ObjectsInFrontPerception>([&](const Found& f) { front = f; });
  vision->Step();
  const auto a = Names(around);
  // Looks for single names, since the order and whatever else is in reach do not matter for this
  // query.
  EXPECT_NE(std::find(a.begin(), a.end(), "Near"), a.end());
  EXPECT_NE(std::find(a.begin(), a.end(), "Ahead"), a.end());
  EXPECT_EQ(std::find(a.begin(), a.end(), "Hidden"), a.end());
  EXPECT_EQ(std::find(a.begin(), a.end(), "Far"), a.end());
  // Compares the whole list: Near to the side and Behind at the back must be missing as well as
  // the hidden ball.
  EXPECT_EQ(Names(front), std::vector<std::string>{"Ahead"});
  // The box centre lies 1.5 ahead of the torso at {0, 1, 0}, along the facing direction.
  EXPECT_EQ(Perception<ObjectsInFrontPerception>().boxPosition, (engine::Vector3{0, 1, 1.5f}));
}

TEST_F(VisionTest, ConeCastsTwentyRaysFromMinus90To81AndNeverSeesBehind) {
  rig.hero->transform().setPosition({0, 0, 0});  // body forward +z, torso at (0, 1, 0)
  // The cone reports this layer, the same one the around and in-front queries leave out, and
  // passes over Unlisted on layer 0.
  const int seen = 30;
  rig.Ball("Behind", {0, 0.5f, -2}, seen, 0.5f);
  // Small targets straight on the -45 and +45 degree rays (each ray that hits pushes
  // its collider, so a wide target would be found several times).
  rig.Ball("Left", {-1.414f, 0.5f, 1.414f}, seen, 0.15f);
  // 1.414 is 2 times the sine of 45 degrees, which puts both targets 2 from the ray origin. Their
  // height of 0.5 matches that origin, half a unit below the torso.
  rig.Ball("Right", {1.414f, 0.5f, 1.414f}, seen, 0.15f);
  rig.Ball("Unlisted", {0, 0.5f, 2.5f}, 0, 0.3f);
  Found found;
  vision->Filter<FrontConePerception>([&](const Found& f) { found = f; });
  vision->Step();
  FrontConePerception& cone = Perception<FrontConePerception>();
  // Twenty rays 9 degrees apart: ray i points at -90 + 9i, so ray 5 is at -45, ray 10 at 0, ray 15
  // at 45 and ray 19 at 81.
  ASSERT_EQ(cone.RayCount(), 20);
  const auto& rays = cone.Rays();
  const auto& draw = cone.RaysToDraw();
  // -90 degrees turns +z to -x; 81 degrees is 9 short of +x.
  EXPECT_NEAR(rays[0].direction.x, -1, 1e-4f);
  EXPECT_NEAR(rays[19].direction.x, std::sin(81 * engine::kDeg2Rad), 1e-4f);
  EXPECT_NEAR(rays[19].direction.z, std::cos(81 * engine::kDeg2Rad), 1e-4f);
  EXPECT_EQ(rays[0].origin, (engine::Vector3{0, 0.5f, 0}));
  // The drawn length shrinks towards the edges: sqrt(t (2 - t)), t = 1 - |a| / angle.
  EXPECT_NEAR(distance(draw[0].start, draw[0].end), 0, 1e-4f);
  // Ray 10 has a = 0, so t = 1 and the root is 1, which gives the full length of 4. Ray 0 has t =
  // 0 and shrinks to a point.
  EXPECT_NEAR(distance(draw[10].start, draw[10].end), 4, 1e-4f);
  // Hit rays draw red, the rest white; the last found comes first.
  EXPECT_EQ(Names(found), (std::vector<std::string>{"Right", "Left"}));
  EXPECT_EQ(draw[5].color, engine::Color::red());   // -45 degrees: Left
  EXPECT_EQ(draw[10].color, engine::Color::white());  // 0 degrees: only Unlisted there
  std::vector<RayToDraw> lines;
  vision->OnDraw(lines);
  // A lower bound only, because the other perceptions may add lines of their own.
  EXPECT_GE(lines.size(), 20u);
}

TEST_F(VisionTest, ConeInSteadyStateAllocatesNothing) {
  rig.hero->transform().setPosition({0, 0, 0});
  rig.Ball("Left", {-1.414f, 0.5f, 1.414f}, 30, 0.15f);
  rig.Ball("Right", {1.414f, 0.5f, 1.414f}, 30, 0.15f);
  size_t seen = 0;
  auto frame = [&] {
    // Registered again each frame because a callback is used up by one Step. Capturing a single
    // reference fits the inline storage of common std::function implementations; a larger capture
    // could allocate and spoil the count.
    vision->Filter<FrontConePerception>([&seen](const Found& f) { seen += f.size(); });
    vision->Step();
  };
  for (int i = 0; i < 3; ++i) frame();  // warm-up: lists reach their size
  seen = 0;
  const std::size_t before = allocationCount();
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(allocationCount(), before);
  // Two targets in each of 200 frames. This also proves that the cone was really casting while
  // nothing was allocated.
  EXPECT_EQ(seen, 400u);
}

TEST_F(VisionTest, ClosestTargetIsTheNearestEnemyRootEarlierOnTies) {
  EXPECT_EQ(vision->GetClosestTarget(), nullptr);  // no registry
  auto& players = rig.world.createObject("Players").addComponent<PlayersManager>();
  EXPECT_EQ(vision->GetClosestTarget(), nullptr);  // no enemies

  ActorRig far, tieA, tieB;
  TestHub farHub(far), tieAHub(tieA), tieBHub(tieB);
  rig.hero->transform().setPosition({0, 0, 0});
  far.hero->transform().setPosition({0, 0, 9});
  // Both tie rigs stand 3 from the hero on opposite sides, and the far one stands at 9, so only
  // list order can decide between the two.
  tieA.hero->transform().setPosition({3, 0, 0});
  tieB.hero->transform().setPosition({-3, 0, 0});
  // The registry's enemies, in the order they registered; the main player is no target.
  players.mainPlayer = {&tieBHub};
  players.enemies = {&farHub, &tieAHub, &tieBHub};
  EXPECT_EQ(vision->GetClosestTarget(), &tieAHub);
  // Swapping the tied pair swaps the answer, while the far enemy stays first in the list without
  // ever winning.
  players.enemies = {&farHub, &tieBHub, &tieAHub};
  EXPECT_EQ(vision->GetClosestTarget(), &tieBHub);
  // Distance ranks the enemies but does not rule out one at 9.
  players.enemies = {&farHub};
  EXPECT_EQ(vision->GetClosestTarget(), &farHub);
}

}  // namespace
}  // namespace game::test
