// Spawners: the player spawner creates, places and registers the main character.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/composition/player_spawn_actor.h"
#include "game/puppet/player_control.h"
#include "game/puppet/puppet_test_support.h"

namespace {

class SpawnTest : public ::testing::Test, public puppet_test::CharacterFixture {};

TEST_F(SpawnTest, PlayerSpawnerPlacesTheMainCharacterAndSwitchesItsBumpObjectOn) {
  engine::SceneObject& parent = world.createObject("Spawns");
  parent.transform().setEulerAngles({0, 90, 0});
  engine::SceneObject& point = world.createObject("PlayerSpawn", &parent);
  point.setActive(false);
  point.transform().setLocalPosition({2, 0, 5});
  point.transform().setLocalEulerAngles({0, 30, 0});
  auto& spawner = point.addComponent<game::PlayerSpawnActor>();
  spawner._characterContainer = bob;
  scene->inject(spawner);
  std::vector<game::IPlayerControl*> registered;
  players->MainPlayerRegisteredEvent.subscribe(this, [&](game::IPlayerControl* p) { registered.push_back(p); });
  point.setActive(true);
  steps(1);

  ASSERT_EQ(registered.size(), 1u);
  auto* hub = dynamic_cast<game::PlayerControl*>(registered[0]);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->object().name(), "PlayerControl (Bob)");
  EXPECT_EQ(players->selectedPlayer, hub);
  const engine::Vector3 at = hub->transform().position();
  const engine::Vector3 expected = point.transform().position();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
  // The spawner's local rotation (30 degrees), not its world rotation (120 degrees).
  EXPECT_NEAR(hub->transform().eulerAngles().y, 30, 1e-3f);
  EXPECT_TRUE(hub->object().findDeep("Bump")->activeSelf());
}

TEST_F(SpawnTest, SpawnerWithoutACharacterDescriptionReportsAndSpawnsNothing) {
  engine::SceneObject& point = world.createObject("EmptySpawn");
  point.setActive(false);
  auto& spawner = point.addComponent<game::PlayerSpawnActor>();
  scene->inject(spawner);
  engine::ScopedLogCapture log;
  point.setActive(true);
  steps(1);
  EXPECT_TRUE(players->mainPlayer.empty());
  EXPECT_TRUE(log->contains("PlayerSpawnActor on EmptySpawn: no character container"));
}

}  // namespace

