// The tile bots' intentions over the steering test bed: a floor, a character hub with
// real ground sensing, the input hub, and tiles whose trigger volumes the hub reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/actions/actions_state_machine.h"
#include "game/combat/die_intention.h"
#include "game/combat/hold_action.h"
#include "game/combat/move_to_save_position.h"
#include "game/combat/win_intention.h"
#include "game/levels/tiles/tile.h"
#include "game/levels/tiles/tiles_creator.h"
#include "game/puppet/behaviour_rig.h"

namespace game::test {
namespace {

class TileIntentionsTest : public BehaviourRig {
 protected:
  TileIntentionsTest() {
    TilesCreator::tilesList.clear();
    for (ActorAction* a : std::initializer_list<ActorAction*>{&machine, &win, &die, &hold, &move}) {
      a->Set_actor(&actor);
      a->Set_actorLocomotion(locomotion);
    }
    win.inputManager = input;
    Add(machine, win);
    Add(machine, die);
    Add(win, hold);
    Add(win, move);
    root = &machine;
  }
  ~TileIntentionsTest() override { TilesCreator::tilesList.clear(); }

  // A tile at `at` with a trigger volume, listed as the floor's tiles are.
  Tile& MakeTile(engine::Vector3 at, bool collapsing, bool listed = true) {
    engine::SceneObject& o = world.createObject("Tile");
    o.transform().setPosition(at);
    auto& trigger = o.addComponent<engine::BoxCollider>();
    trigger.setIsTrigger(true);
    Tile& tile = o.addComponent<Tile>();
    tile.position = at;
    tile.isExecuteNow = collapsing;
    if (listed) TilesCreator::tilesList.emplace_back(&tile);
    return tile;
  }
  void StandIn(Tile& tile) { hub->PlayerOnTriggerStayEvent.raise(*tile.object().getComponent<engine::BoxCollider>()); }
  std::string WinChild() const { return win.CurrentAction() ? TypeKey::OfInstance(*win.CurrentAction()).Name() : ""; }
  // Frames until the win intention's child is `name`, in seconds.
  double SecondsUntil(const std::string& name, double limit = 5) {
    for (int n = 1; n * kFrame <= limit; ++n) {
      Frame();
      if (WinChild() == name) return n * kFrame;
    }
    return -1;
  }

  ActionsStateMachine machine;
  WinIntention win;
  DieIntention die;
  HoldAction hold;
  MoveToSavePosition move;
};

TEST_F(TileIntentionsTest, OnASolidTileTheBotHoldsHalfASecondAndLooksAgainEachFrameAfter) {
  Tile& under = MakeTile({0, 0, 0}, false);
  Frame();
  EXPECT_EQ(Current(), "WinIntention");
  EXPECT_EQ(WinChild(), "HoldAction");
  EXPECT_NEAR(SecondsUntil("MoveToSavePosition"), 0.5, 1.5 * kFrame);
  StandIn(under);
  // No collapsing tile under it: back to holding after one frame, standing still.
  EXPECT_NEAR(SecondsUntil("HoldAction"), kFrame, 1e-6);
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
  EXPECT_TRUE(log->contains("timer left"));
}

struct RunCase {
  float distance;
  float runSeconds;
};
class TileRunTest : public TileIntentionsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TileRunTest, OnACollapsingTileTheBotRunsForTheSafeTileLongerWhenItIsFar) {
  const RunCase c = GetParam();
  Tile& under = MakeTile({0, 0, 0}, true, /*listed*/ false);
  const float bodyHeight = hub->GetBodyCenter().y;
  // The safe tile lies `distance` from the body centre, towards -x and +z.
  const float flat = std::sqrt(c.distance * c.distance - bodyHeight * bodyHeight);
  Tile& safe = MakeTile({-flat * 0.6f, 0, flat * 0.8f}, false);
  Frame();
  ASSERT_GT(SecondsUntil("MoveToSavePosition"), 0);
  StandIn(under);
  EXPECT_TRUE(move.IsRunning());
  EXPECT_EQ(move.Target(), &safe);
  EXPECT_FLOAT_EQ(move.RunTime(), c.runSeconds);
  EXPECT_NEAR(hub->moveVector.x, -0.6f, 1e-3f);
  EXPECT_NEAR(hub->moveVector.y, 0.8f, 1e-3f);
  StandIn(under);  // a run already started is not restarted
  EXPECT_NEAR(SecondsUntil("HoldAction"), c.runSeconds, 1.5 * kFrame);
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
}

INSTANTIATE_TEST_SUITE_P(Distances, TileRunTest, ::testing::Values(RunCase{6.0f, 1.8f}, RunCase{4.0f, 1.0f}));

TEST_F(TileIntentionsTest, WhenEveryTileCollapsesNoSafeTileIsChosenAndTheBotHolds) {
  Tile& under = MakeTile({0, 0, 0}, true);
  MakeTile({3.2f, 0, 0}, true);
  Frame();
  ASSERT_GT(SecondsUntil("MoveToSavePosition"), 0);
  StandIn(under);
  EXPECT_EQ(move.Target(), nullptr);
  EXPECT_NEAR(SecondsUntil("HoldAction"), kFrame, 1e-6);
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
}

TEST_F(TileIntentionsTest, ABotBelowMinusTwoGoesLimpForGood) {
  MakeTile({0, 0, 0}, false);
  Frame(3);
  ASSERT_EQ(Current(), "WinIntention");
  hub->SetBodyCenter({0, -2.0f, 0});  // exactly -2 is not below
  Frame();
  EXPECT_EQ(Current(), "WinIntention");
  hub->SetBodyCenter({0, -2.1f, 0});
  Frame();
  EXPECT_EQ(Current(), "DieIntention");
  EXPECT_TRUE(log->contains("Die"));
  ASSERT_GE(hub->knockOuts.size(), 2u);  // by the fall check, then by the dying intention
  EXPECT_EQ(hub->knockOuts.back(), std::numeric_limits<float>::infinity());
  // Back on the floor it stays limp: the dying intention never ends.
  hub->SetBodyCenter({0, 1.1f, 0});
  Frame(400);
  EXPECT_EQ(Current(), "DieIntention");
  EXPECT_EQ(hub->knockOuts.back(), std::numeric_limits<float>::infinity());
}

TEST_F(TileIntentionsTest, TheTopIntentionTakesTheJoystickAwayFromTheBot) {
  input->EmitVector.subscribe(static_cast<IPlayerControl*>(hub), &IPlayerControl::SetMoveVector);
  input->EmitVectorFunc({1, 0});
  ASSERT_EQ(hub->moveVector, (engine::Vector2{1, 0}));
  Frame();
  input->EmitVectorFunc({0, 1});
  EXPECT_NE(hub->moveVector, (engine::Vector2{0, 1}));
}

}  // namespace
}  // namespace game::test
