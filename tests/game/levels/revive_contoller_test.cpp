// The revive over the steering test bed: the main player's remembered track, a revive
// onto the ground under it (standing the knocked-out puppet up), and a revive with no
// ground under any remembered point, which changes nothing.
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/box_collider.h"
#include "game/composition/players_manager.h"
#include "game/levels/lightway/revive_contoller.h"
#include "game/puppet/behaviour_rig.h"

namespace game::test {
namespace {

class ReviveTest : public BehaviourRig {
 protected:
  ReviveTest() {
    if (engine::Layers::nameToLayer("Ground") < 0) engine::Layers::setName(9, "Ground");
    world.findObject("Floor")->setLayer(engine::Layers::nameToLayer("Ground"));
    players = &world.createObject("PlayersManager").addComponent<PlayersManager>();
    engine::SceneObject& holder = world.createObject("Revive");
    holder.setActive(false);  // its hooks run once it is wired
    revive = &holder.addComponent<ReviveContoller>();
    revive->_playersManager = players;
    holder.setActive(true);
    players->RegisterPlayer(hub);
    revive->OnRevived.subscribe(this, [this] { ++revived; });
  }

  PlayersManager* players = nullptr;
  ReviveContoller* revive = nullptr;
  int revived = 0;
};

TEST_F(ReviveTest, TheTrackKeepsASampleEvery012SecondsAndTheLast50) {
  ASSERT_EQ(revive->_playerControl, hub);
  Frame(static_cast<int>(0.61f / kFrame));
  EXPECT_EQ(revive->_positionHistory.size(), 5u);
  Frame(static_cast<int>(10.0f / kFrame));
  EXPECT_EQ(revive->_positionHistory.size(), ReviveContoller::kHistoryLength);
  hub->transform().setPosition({3, kStand, 4});
  Frame(static_cast<int>(0.13f / kFrame));
  EXPECT_EQ(revive->_positionHistory.back(), hub->GetBodyCenter());
}

TEST_F(ReviveTest, ARevivePutsTheFallenPuppetAboveTheLastGroundUnderItsTrackAndGetsItUp) {
  hub->transform().setPosition({2, kStand, 3});
  Frame(static_cast<int>(0.5f / kFrame));
  // Off the floor's edge and falling, knocked out for the fall's 100 s.
  hub->transform().setPosition({30, -8, 3});
  hub->KnockOut(100);
  Frame(static_cast<int>(0.5f / kFrame));
  ASSERT_TRUE(hub->KnockedOut());
  EXPECT_TRUE(revive->Revive());
  // Two above the floor object's position (its centre at y -0.5), on its feet.
  EXPECT_LT(engine::distance(hub->GetBodyCenter(), {0, 1.5f, 0}), 1e-4f);
  EXPECT_FALSE(hub->KnockedOut());
  ASSERT_GE(hub->ragdollActive.size(), 2u);
  EXPECT_FALSE(hub->ragdollActive[hub->ragdollActive.size() - 2]);
  EXPECT_TRUE(hub->ragdollActive.back());
  EXPECT_EQ(revived, 1);
}

TEST_F(ReviveTest, WithNoGroundUnderTheTrackNothingChanges) {
  hub->transform().setPosition({30, -8, 3});
  hub->KnockOut(100);
  Frame(static_cast<int>(1.0f / kFrame));
  const engine::Vector3 before = hub->GetBodyCenter();
  EXPECT_FALSE(revive->Revive());
  EXPECT_EQ(hub->GetBodyCenter(), before);
  EXPECT_TRUE(hub->KnockedOut());
  EXPECT_TRUE(hub->ragdollActive.empty());
  EXPECT_EQ(revived, 0);
}

}  // namespace
}  // namespace game::test
