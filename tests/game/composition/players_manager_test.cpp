// The players registry: registration, selection and the dying handlers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/world.h"
#include "game/composition/players_manager.h"
#include "game/puppet/player_control.h"

namespace {

using game::IPlayerControl;
using game::PlayerControl;
using game::PlayersManager;

// Exercises the registry of main characters and enemies with real hub components in a world. The
// fixture places one registry; the tests register hubs with it, raise a hub's dying event by hand
// and record what the registry's own events report. The handlers fill lists or counters, so the
// number of raises is checked as well as their order and arguments.
class PlayersManagerTest : public ::testing::Test {
 protected:
  PlayersManagerTest() {
    game::registerSpawnTypes();
    players = &world.createObject("Players").addComponent<PlayersManager>();
  }
  PlayerControl* hub(const std::string& name) { return &world.createObject(name).addComponent<PlayerControl>(); }
  // Raises the hub's event directly, so a death needs no damage and can be repeated for the same
  // hub.
  static void startDying(PlayerControl* hub) { hub->PlayerStartDyingEvent.raise(hub); }

  engine::World world;
  PlayersManager* players = nullptr;
};

TEST_F(PlayersManagerTest, FirstMainCharacterIsSelectedOnceAndASecondIsNot) {
  std::vector<IPlayerControl*> selections;
  std::vector<IPlayerControl*> registered;
  players->MainPlayerSelectionChanged.subscribe(this, [&](IPlayerControl* p) { selections.push_back(p); });
  players->MainPlayerRegisteredEvent.subscribe(this, [&](IPlayerControl* p) { registered.push_back(p); });
  PlayerControl* first = hub("First");
  PlayerControl* second = hub("Second");
  players->RegisterPlayer(first);
  players->RegisterPlayer(second);
  EXPECT_EQ(registered, (std::vector<IPlayerControl*>{first, second}));
  // Both hubs are announced as registered, but only the first one fills the empty selection.
  EXPECT_EQ(selections, std::vector<IPlayerControl*>{first});
  EXPECT_EQ(players->selectedPlayer, first);
  EXPECT_EQ(players->mainPlayer, (std::vector<IPlayerControl*>{first, second}));
}

TEST_F(PlayersManagerTest, ChangeSelectionOnlyAmongRegisteredMainCharacters) {
  std::vector<IPlayerControl*> selections;
  PlayerControl* first = hub("First");
  PlayerControl* second = hub("Second");
  PlayerControl* stranger = hub("Stranger");
  players->RegisterPlayer(first);
  players->RegisterPlayer(second);
  // Subscribed after both registrations, so the automatic selection of the first hub is not
  // recorded and the list starts empty.
  players->MainPlayerSelectionChanged.subscribe(this, [&](IPlayerControl* p) { selections.push_back(p); });
  players->ChangeSelection(stranger);
  players->ChangeSelection(first);  // already selected
  EXPECT_TRUE(selections.empty());
  players->ChangeSelection(second);
  EXPECT_EQ(selections, std::vector<IPlayerControl*>{second});
  EXPECT_EQ(players->selectedPlayer, second);
}

TEST_F(PlayersManagerTest, EnemiesDyingCountDownAndTheLastRaisesAllDiedOnce) {
  PlayerControl* a = hub("A");
  PlayerControl* b = hub("B");
  std::vector<std::string> seen;
  players->NewEnemyRegisteredEvent.subscribe(this, [&](IPlayerControl*) { seen.push_back("new"); });
  players->EnemyDiedEvent.subscribe(this, [&](IPlayerControl* p) {
    // Reads the count inside the handler to pin down when it drops. With two enemies the first
    // death still reports 2 and the second 1, so the count falls after this event, while the
    // all-died handler already sees 0.
    seen.push_back("died " + std::to_string(players->GetEnemiesCount()) + (p == a ? " a" : " b"));
  });
  players->AllEnemiesDiedEvent.subscribe(this, [&] { seen.push_back("all " + std::to_string(players->GetEnemiesCount())); });
  players->RegisterEnemy(a);
  players->RegisterEnemy(b);
  EXPECT_EQ(players->GetEnemiesCount(), 2);
  startDying(a);
  EXPECT_EQ(players->GetEnemiesCount(), 1);
  startDying(b);
  startDying(b);  // a further hit at zero health starts dying again: counted once
  EXPECT_EQ(players->GetEnemiesCount(), 0);
  const std::vector<std::string> expected = {"new", "new", "died 2 a", "died 1 b", "all 0"};
  EXPECT_EQ(seen, expected);
}

TEST_F(PlayersManagerTest, MainCharacterDyingLeavesTheListAndIsReportedOnce) {
  PlayerControl* p = hub("P");
  int died = 0;
  // Adds 1 for the expected hub and 100 for another one, so a total of 1 proves both a single
  // raise and the right argument.
  players->MainPlayerDiedEvent.subscribe(this, [&](IPlayerControl* who) { died += who == p ? 1 : 100; });
  players->RegisterPlayer(p);
  startDying(p);
  startDying(p);
  EXPECT_EQ(died, 1);
  EXPECT_TRUE(players->mainPlayer.empty());
  // Taken from the pool again, it registers again.
  players->RegisterPlayer(p);
  EXPECT_EQ(players->mainPlayer.size(), 1u);
}

TEST_F(PlayersManagerTest, RegisteringAnObjectNeedsItsHub) {
  engine::SceneObject& withHub = world.createObject("Bob");
  withHub.addComponent<PlayerControl>();
  // This overload takes the scene object and finds the hub on it; the crate below has none and is
  // refused with its name in the message.
  players->RegisterEnemy(withHub);
  EXPECT_EQ(players->GetEnemiesCount(), 1);
  engine::SceneObject& crate = world.createObject("Crate");
  try {
    players->RegisterPlayer(crate);
    FAIL() << "expected an argument error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Crate passing object doesn't have PlayerControl component");
  }
}

TEST_F(PlayersManagerTest, InstanceFindsTheRegistryOfTheLoadedScenesAndForgetsItWhenDestroyed) {
  // The instance is static and outlives the world of an earlier test, so it is cleared to force a
  // new look-up in this one.
  PlayersManager::_instance.reset();
  EXPECT_EQ(PlayersManager::Instance(), players);
  PlayerControl* p = hub("P");
  players->RegisterPlayer(p);
  // The hub is still registered at this point. If the registry's subscription survived its owner,
  // the raise below would call into a destroyed object.
  world.destroy(players->object());
  EXPECT_EQ(PlayersManager::Instance(), nullptr);
  startDying(p);  // the gone registry no longer listens
}

}  // namespace
