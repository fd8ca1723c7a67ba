// The action groups chosen by level id.
#include <gtest/gtest.h>

#include "engine/di/container.h"
#include "engine/core/world.h"
#include "game/actions/actor_action.h"
#include "game/composition/bind_actions.h"
#include "game/composition/game_types.h"
#include "game/levels/actor_fall.h"

namespace {

// Builds dependency containers for different level ids and asks each one, by type name, whether it
// can make a given action. A container first gets the general bindings and then one group; a null
// factory means that the name is not bound there. The tests check both sides, that a group has its
// own steps and that certain steps of other levels are absent, and they compare the level groups
// with the wider "Bind" showcase group.
TEST(ActionGroups, TheLevelIdChoosesTheGroupAndAnUnknownIdIsNamed) {
  // Each test here registers the types again, and they can share one process, so registration has
  // to tolerate being repeated.
  game::registerGameTypes();
  engine::World world;
  engine::Container level1(world, nullptr, nullptr);
  game::GeneralBinds(level1);
  game::BindActionGroup(level1, "Level1");
  EXPECT_NE(level1.tryFactoryFor("ActorFall"), nullptr);
  EXPECT_NE(level1.tryFactoryFor("PlayerPuppetMovingBehaviour"), nullptr);

  engine::Container temple(world, nullptr, nullptr);
  game::GeneralBinds(temple);
  game::BindActionGroup(temple, "Temple");
  EXPECT_EQ(temple.tryFactoryFor("ActorFall"), nullptr);  // a tutorial step is not a temple step
  EXPECT_NE(temple.tryFactoryFor("ActionSequencer"), nullptr);
  EXPECT_EQ(temple.tryFactoryFor("NoirActorCrimeScene"), nullptr);  // nor a noir step

  // The noir group registers its nine steps; the showcase group has them too.
  for (const char* group : {"Noir", "Bind"}) {
    engine::Container c(world, nullptr, nullptr);
    game::GeneralBinds(c);
    game::BindActionGroup(c, group);
    for (const char* step : {"NoirActorCrimeGhost", "NoirActorCrimeScene", "NoirActorFinal", "NoirActorFirstEvidence",
                             "NoirActorGameMode", "NoirActorPolice", "NoirActorSecondEvidence", "NoirActorKillerSign",
                             "NoirActorFrameAndSafe"})
      EXPECT_NE(c.tryFactoryFor(step), nullptr) << group << ": " << step;
  }

  // This container gets no general bindings, because the id alone should be enough to make the
  // call fail.
  engine::Container unknown(world, nullptr, nullptr);
  // The exception is caught by hand so that its text can be examined; the failure after the call
  // covers the case where nothing is thrown.
  try {
    game::BindActionGroup(unknown, "Atlantis");
    ADD_FAILURE() << "an unknown level id was accepted";
  } catch (const std::exception& ex) {
    // The quotes are part of the search, so the message has to show the id exactly as it was
    // passed.
    EXPECT_NE(std::string(ex.what()).find("'Atlantis'"), std::string::npos) << ex.what();
  }
}

TEST(ActionGroups, TheRobberyGroupMakesTheGuardsAndTheStepsAndTheShowcaseTakesThemAll) {
  game::registerGameTypes();
  engine::World world;
  // The list mixes the player's steps with the guards' behaviours, since one group has to supply
  // both.
  const char* robbery[] = {"ActorRobberyGameMode",      "ActorRobberyReachMop",       "ActorDieAndRespawn",
                           "ActorRobberyGetFirstTNT",   "ActorRobberyGetGem",         "ActorRobberyGetSecondTNT",
                           "ActorRobberyPlaceFirstTNT", "ActorRobberyPlaceSecondTNT", "SaveTheVaultIntention",
                           "SuspiciousBehaviour",       "RegularBehaviour",           "WonderingAction",
                           "BustedAction",              "RelaxAction",                "GuardAction"};
  for (const char* group : {"Robbery", "Bind"}) {
    engine::Container c(world, nullptr, nullptr);
    game::GeneralBinds(c);
    game::BindActionGroup(c, group);
    for (const char* name : robbery) EXPECT_NE(c.tryFactoryFor(name), nullptr) << group << ": " << name;
  }
  engine::Container level1(world, nullptr, nullptr);
  game::GeneralBinds(level1);
  game::BindActionGroup(level1, "Level1");
  // Checking every name here also shows that the general bindings do not supply them, as this
  // container has those too.
  for (const char* name : robbery) EXPECT_EQ(level1.tryFactoryFor(name), nullptr) << name;
}

TEST(ActionGroups, TheLightwayGroupMakesTheRaceAndTheShowcaseTakesItsFirstSix) {
  game::registerGameTypes();
  engine::World world;
  // The order matters: the showcase check below goes by index, so a name moved across the sixth
  // place changes what is expected of it.
  const char* lightway[] = {"ActorLightwayGameMode",          "ActorLightwayDissolver",
                            "LightwayMoveByKnownPathAction",  "LightwayKnowsWhereToGoBehaviour",
                            "WinLightwayIntention",           "LightwayDontKnowWhereToGoBehaviour",
                            "LightwayStopMoving",             "LightwayFollowMainPlayerAction",
                            "LightwayFollowMainPlayerBehaviour", "ReviveLightwayIntention"};
  engine::Container race(world, nullptr, nullptr);
  game::GeneralBinds(race);
  game::BindActionGroup(race, "Lightway");
  for (const char* name : lightway) EXPECT_NE(race.tryFactoryFor(name), nullptr) << name;
  // The showcase group has the first six, and it builds without the race's scene
  // services (the followers' nodes only need them when they run).
  engine::Container showcase(world, nullptr, nullptr);
  game::GeneralBinds(showcase);
  game::BindActionGroup(showcase, "Bind");
  // Both directions are tested: index 5 must have a factory, while indices 6 to 9 must have none,
  // so binding a follower's node in the showcase fails the test.
  for (size_t i = 0; i < std::size(lightway); ++i)
    EXPECT_EQ(showcase.tryFactoryFor(lightway[i]) != nullptr, i < 6) << lightway[i];
}

TEST(ActionGroups, TheTempleGroupMakesItsStepsAndTheShowcaseAllButTheEgg) {
  game::registerGameTypes();
  engine::World world;
  // The egg-carrying step is left out of this list because it is expected in only one of the two
  // groups.
  const char* temple[] = {"ActorTempleBeamLight",    "ActorTempleFirstLever",   "ActorTempleFirstTorchlight",
                          "ActorTempleGameMod",      "ActorTempleGetFirstGem",  "ActorTempleGetShield",
                          "ActorTempleGetTheEasterEgg", "ActorTempleInstallGem", "ActorTempleInstallShield"};
  for (const char* group : {"Temple", "Bind"}) {
    engine::Container c(world, nullptr, nullptr);
    game::GeneralBinds(c);
    game::BindActionGroup(c, group);
    for (const char* name : temple) EXPECT_NE(c.tryFactoryFor(name), nullptr) << group << ": " << name;
    // Converting to std::string compares the text; comparing the bare character pointers would
    // compare addresses.
    EXPECT_EQ(c.tryFactoryFor("ActorTempleCarryEgg") != nullptr, std::string(group) == "Temple") << group;
    // The name stays unbound in both groups, so a lookup by that name has to give null even where
    // the other temple steps are present.
    EXPECT_EQ(c.tryFactoryFor("ActorTemple"), nullptr) << group << ": the holding step is bound by no group";
  }
}

}  // namespace
