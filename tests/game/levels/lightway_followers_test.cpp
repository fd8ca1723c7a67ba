// The light-way race over the steering test bed: a floor with a real navigation mesh,
// the gem at its far end, the main player and a follower registered with the players
// registry, the race order, and the follower's graph of intentions, behaviours and
// actions as the shipped follower graph wires them. The test moves the two characters
// and raises the light path's events; the follower's hub records what it is told.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_types.h"
#include "game/actions/actions_state_machine.h"
#include "game/composition/players_manager.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/levels/lightway/lightway_dont_know_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_follow_main_player_action.h"
#include "game/levels/lightway/lightway_follow_main_player_behaviour.h"
#include "game/levels/lightway/lightway_knows_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_move_by_known_path_action.h"
#include "game/levels/lightway/lightway_scene_control.h"
#include "game/levels/lightway/lightway_stop_moving.h"
#include "game/levels/lightway/revive_lightway_intention.h"
#include "game/levels/lightway/win_lightway_intention.h"
#include "game/puppet/behaviour_rig.h"

namespace game::test {
namespace {

constexpr engine::Vector3 kGem{0, 0.9f, 9};

class LightwayFollowersTest : public BehaviourRig {
 protected:
  LightwayFollowersTest() {
    engine::registerNavigationTypes();
    engine::SceneObject& mainObject = world.createObject("MainPlayer");
    mainObject.transform().setPosition({0, kStand, -1});
    main = &mainObject.addComponent<BehaviourTestHub>();
    players = &world.createObject("PlayersManager").addComponent<PlayersManager>();
    players->RegisterPlayer(main);
    players->RegisterEnemy(hub);
    engine::SceneObject& gem = world.createObject("Gem");
    gem.transform().setPosition(kGem);
    engine::SceneObject& race = world.createObject("Race");
    race.addComponent<engine::NavMeshSurface>();
    scene = &race.addComponent<LightwaySceneControl>();
    scene->_playersManager = players;
    scene->_gem = &gem;
    dissolver = &race.addComponent<DissolverController>();

    for (ActorAction* a : std::initializer_list<ActorAction*>{&machine, &win, &revive, &dontKnow, &stop, &followPlayer,
                                                              &follow, &knows, &walk}) {
      a->Set_actor(&actor);
      a->Set_actorLocomotion(locomotion);
    }
    dontKnow._lightwaySceneControl = followPlayer._lightwaySceneControl = scene;
    follow._lightwaySceneControl = walk._lightwaySceneControl = scene;
    follow._playersManager = players;
    for (LightwayPathBehaviour* b : std::initializer_list<LightwayPathBehaviour*>{&dontKnow, &followPlayer, &knows})
      b->_dissolverController = dissolver;
    Add(machine, win);
    Add(machine, revive);
    Add(win, dontKnow);
    Add(win, followPlayer);
    Add(win, knows);
    Add(dontKnow, stop);
    Add(followPlayer, follow);
    Add(knows, walk);
    root = &machine;
    Frame();  // the mesh is built and the race ordered before the first tick
  }

  // Frames until the root's current intention is `name`, in seconds (-1: not within 5 s).
  double SecondsUntil(const std::string& name) {
    for (int n = 1; n * kFrame <= 5; ++n) {
      Frame();
      if (Current() == name) return n * kFrame;
    }
    return -1;
  }
  void PlaceFollower(float z) { hub->transform().setPosition({0, kStand, z}); }
  std::string Behaviour() const { return win.CurrentAction() ? TypeKey::OfInstance(*win.CurrentAction()).Name() : ""; }

  BehaviourTestHub* main = nullptr;
  PlayersManager* players = nullptr;
  LightwaySceneControl* scene = nullptr;
  DissolverController* dissolver = nullptr;
  ActionsStateMachine machine;
  WinLightwayIntention win;
  ReviveLightwayIntention revive;
  LightwayDontKnowWhereToGoBehaviour dontKnow;
  LightwayStopMoving stop;
  LightwayFollowMainPlayerBehaviour followPlayer;
  LightwayFollowMainPlayerAction follow;
  LightwayKnowsWhereToGoBehaviour knows;
  LightwayMoveByKnownPathAction walk;
};

TEST_F(LightwayFollowersTest, TheRaceIsOrderedByThePathLengthToTheGem) {
  PlaceFollower(-3);
  Frame();
  // The main player is about 10 from the gem, the follower 12.
  EXPECT_NEAR(scene->DistanceToFinish(main), 10.0f, 0.3f);
  EXPECT_NEAR(scene->DistanceToFinish(hub), 12.0f, 0.3f);
  ASSERT_EQ(scene->sortedPositionsQueue.size(), 2u);
  EXPECT_EQ(scene->sortedPositionsQueue.front(), main);
  EXPECT_TRUE(scene->IsBehindMainPlayer(hub));
  EXPECT_FALSE(scene->IsAheadMainPlayer(hub));
  EXPECT_FLOAT_EQ(scene->_rawRaceQueue.at(hub), scene->sortedDistanceQueue.back().second);
  EXPECT_THROW(scene->CalculatePathToMainPlayer(main), std::invalid_argument);
  try {
    scene->CalculatePathToMainPlayer(main);
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Cannot get path to itself");
  }
  // Off the mesh there is no path: distance 0, ahead of everyone.
  hub->transform().setPosition({40, kStand, 40});
  Frame();
  EXPECT_EQ(scene->DistanceToFinish(hub), 0.0f);
  EXPECT_EQ(scene->sortedPositionsQueue.front(), hub);
  EXPECT_TRUE(scene->IsAheadMainPlayer(hub));
}

TEST_F(LightwayFollowersTest, WhileThePathIsHiddenAFollowerBehindTrailsThePlayerAndOneAheadWaits) {
  PlaceFollower(-4);
  Frame(2);
  EXPECT_EQ(Current(), "WinLightwayIntention");
  EXPECT_EQ(Behaviour(), "LightwayFollowMainPlayerBehaviour");
  EXPECT_TRUE(log->contains("Follow main player"));
  // It steers at the player, 3 ahead along the straight path (x to world x, y to world z).
  EXPECT_NEAR(hub->moveVector.x, 0.0f, 0.05f);
  EXPECT_NEAR(hub->moveVector.y, 3.0f, 0.1f);

  // Now nearer the gem than the player: it stops and waits.
  PlaceFollower(2);
  Frame(2);
  EXPECT_EQ(Behaviour(), "LightwayDontKnowWhereToGoBehaviour");
  EXPECT_TRUE(log->contains("Ahead of player and path dissolved"));
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
}

TEST_F(LightwayFollowersTest, AFollowerWithinOneAndAHalfOfThePlayerStandsStill) {
  PlaceFollower(-2.2f);  // 1.2 behind
  Frame(3);
  ASSERT_EQ(Behaviour(), "LightwayFollowMainPlayerBehaviour");
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
  PlaceFollower(-2.6f);  // 1.6 behind: it walks up again
  Frame();
  EXPECT_NEAR(hub->moveVector.y, 1.6f, 0.1f);
}

TEST_F(LightwayFollowersTest, TheUnrolledPathSendsItForTheGemUntilThePathHasRolledBack) {
  PlaceFollower(-4);
  Frame(2);
  ASSERT_EQ(Behaviour(), "LightwayFollowMainPlayerBehaviour");
  dissolver->OnStartUnroll.raise();
  Frame();
  EXPECT_EQ(Behaviour(), "LightwayKnowsWhereToGoBehaviour");
  EXPECT_TRUE(log->contains("Knows where to go"));
  Frame();
  // The whole way to the gem, even past the player.
  EXPECT_NEAR(hub->moveVector.y, kGem.z + 4, 0.1f);
  PlaceFollower(3);
  Frame();
  EXPECT_EQ(Behaviour(), "LightwayKnowsWhereToGoBehaviour");
  EXPECT_NEAR(hub->moveVector.y, kGem.z - 3, 0.1f);
  // A second unroll changes nothing; the roll back's end does.
  dissolver->OnStartUnroll.raise();
  Frame();
  EXPECT_EQ(Behaviour(), "LightwayKnowsWhereToGoBehaviour");
  dissolver->OnEndsRollBack.raise();
  Frame(2);
  EXPECT_EQ(Behaviour(), "LightwayDontKnowWhereToGoBehaviour");
  EXPECT_TRUE(log->contains("Path dissolved"));
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
  // While waiting, an unroll sends it on again.
  dissolver->OnStartUnroll.raise();
  Frame();
  EXPECT_EQ(Behaviour(), "LightwayKnowsWhereToGoBehaviour");
  EXPECT_TRUE(log->contains("Path unrolled"));
}

TEST_F(LightwayFollowersTest, EndedBehavioursNoLongerHearTheLightPath) {
  PlaceFollower(2);  // ahead: waiting
  Frame(2);
  ASSERT_EQ(Behaviour(), "LightwayDontKnowWhereToGoBehaviour");
  // A roll back's end means nothing to a waiting follower, and the follow behaviour it
  // left no longer listens for the unroll: one unroll makes one change.
  dissolver->OnEndsRollBack.raise();
  Frame();
  EXPECT_EQ(Behaviour(), "LightwayDontKnowWhereToGoBehaviour");
  EXPECT_EQ(dissolver->OnStartUnroll.handlerCount(), 1u);
  dissolver->OnStartUnroll.raise();
  Frame();
  EXPECT_EQ(Behaviour(), "LightwayKnowsWhereToGoBehaviour");
  EXPECT_EQ(dissolver->OnStartUnroll.handlerCount(), 0u);
  EXPECT_EQ(dissolver->OnEndsRollBack.handlerCount(), 1u);
}

TEST_F(LightwayFollowersTest, AFollowerThatFallsForTwoSecondsIsPutBackAtTheStartAndGetsUp) {
  PlaceFollower(-4);
  Frame(2);
  // Off the floor: both foot rays miss.
  hub->transform().setPosition({0, 30, 0});
  EXPECT_NEAR(SecondsUntil("ReviveLightwayIntention"), 2.0, 2 * kFrame);
  EXPECT_TRUE(log->contains("Revive"));
  ASSERT_FALSE(hub->knockOuts.empty());
  EXPECT_EQ(hub->knockOuts.back(), std::numeric_limits<float>::infinity());
  // Put back at (0, 2, 0) with its ragdoll switched off and on again.
  EXPECT_LT(engine::distance(hub->GetBodyCenter(), ReviveLightwayIntention::kRespawnPoint), 1e-4f);
  ASSERT_GE(hub->ragdollActive.size(), 2u);
  EXPECT_FALSE(hub->ragdollActive[hub->ragdollActive.size() - 2]);
  EXPECT_TRUE(hub->ragdollActive.back());
  EXPECT_TRUE(hub->KnockedOut());
  // Half a second on the ground, then up and racing again.
  EXPECT_NEAR(SecondsUntil("WinLightwayIntention"), 0.5, 2 * kFrame);
  EXPECT_FALSE(hub->KnockedOut());
  EXPECT_TRUE(log->contains("On the ground again"));
}

}  // namespace
}  // namespace game::test
