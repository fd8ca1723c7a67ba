// Bad content in the small levels: a step whose scene reference is missing, or whose
// prop lacks the collider its rule needs, fails the level's start once with a message
// naming the graph file, the node and the field; nothing saved is lost.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "game/data/player_prefs_data.h"
#include "game/data/i_game_data_control.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;

// One way to break a level: its name picks both the scene to edit and the level to start, and the
// message is matched as a part of a log entry.
struct BadContentCase {
  const char* level;
  std::function<void(nlohmann::json&)> edit;
  const char* message;
};

// Removes the first binder parameter with this name, so the graph's reference to it has nothing
// behind it. A name that is not found leaves the scene as it was, and the case then fails for want
// of its message.
void DropParameter(nlohmann::json& scene, const std::string& name) {
  nlohmann::json& parameters = testing_support::SceneObjectNamed(scene, "LevelBinder")["components"][0]["_parameters"];
  for (auto it = parameters.begin(); it != parameters.end(); ++it)
    if ((*it)["Name"] == name) {
      // Erasing invalidates the iterator, so the function returns at once instead of going on with
      // the loop.
      parameters.erase(it);
      return;
    }
}

class SmallLevelsBadContent : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(SmallLevelsBadContent, TheLevelStartFailsOnceNamingTheFileTheNodeAndTheField) {
  // Declared before the game so that the edited copy is still there for as long as the game may
  // read from it.
  testing_support::EditedContent content(GetParam().level, GetParam().edit);
  GameHarness::Options options;
  options.contentDir = content.path();
  // The script comes from the shipped content, as only the scene is edited; the level id sends the
  // same menu press to the level under test.
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
  options.levelId = GetParam().level;
  GameHarness game(options);
  game.runSeconds(4);
  size_t lines = 0;
  // Adds 1 for each entry that holds the message. A start that was tried again on later frames
  // would log it twice or more and fail the exact count below.
  for (const auto& e : game.log().entries()) lines += e.text.find(GetParam().message) != std::string::npos;
  EXPECT_EQ(lines, 1u) << GetParam().message;
  // The failed start must leave the player's save in place: the file is still on disk, and the
  // loaded data still has level number 1.
  EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json"));
  EXPECT_EQ(engine::ProjectContext::of(game.world())->resolve<game::IGameDataControl>().GetPlayerPrefsData()->level_number,
            1);
}

// The cases come in two kinds: a dropped parameter, reported as no scene object set, and an object
// that is found but lacks a part the node needs, reported with the object's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallLevelsBadContent,
    ::testing::Values(
        BadContentCase{"Falling", [](nlohmann::json& scene) { DropParameter(scene, "Lever"); },
                       "Graphs/Falling.json: node 'find' (ActorFindLever), field 'leveler': no scene object is set"},
        BadContentCase{"Falling",
                       [](nlohmann::json& scene) {
                         // The rope itself stays in the scene, so the check gets past the missing
                         // object and reaches the knot.
                         testing_support::SceneObjectNamed(scene, "Rope")["components"][0]["knot"] = nullptr;
                       },
                       "Graphs/Falling.json: node 'find' (ActorFindLever), field 'rope': the rope 'Rope' has no knot"},
        BadContentCase{"Falling",
                       [](nlohmann::json& scene) {
                         nlohmann::json& parts = testing_support::SceneObjectNamed(scene, "Lever")["components"];
                         // Relies on the trigger box being the lever's first component. The others
                         // stay, so the lever is still found and only its collider is missing.
                         parts.erase(parts.begin());  // its trigger box
                       },
                       "Graphs/Falling.json: node 'find' (ActorFindLever), field 'leveler': the lever 'Lever' has no "
                       "collider to tap"},
        BadContentCase{"Fish",
                       [](nlohmann::json& scene) {
                         // An empty list keeps the bucket as an object, so its reference resolves
                         // and the complaint is about the collider.
                         testing_support::SceneObjectNamed(scene, "Bucket")["components"] = nlohmann::json::array();
                       },
                       "Graphs/Fish.json: node 'slap' (ActorFishHit), field 'fishBucket': the object 'Bucket' has no "
                       "trigger collider"},
        BadContentCase{"Zombie",
                       [](nlohmann::json& scene) {
                         // The collider stays and only its trigger flag is cleared, which has a
                         // message of its own, apart from that for a missing collider.
                         testing_support::SceneObjectNamed(scene, "DanceArea")["components"][0]["isTrigger"] = false;
                       },
                       "Graphs/Zombie.json: node 'buried' (ActorZombieBuried), field '_danceArea': the collider of "
                       "'DanceArea' is not a trigger"},
        BadContentCase{"Zombie", [](nlohmann::json& scene) { DropParameter(scene, "Hat"); },
                       "Graphs/Zombie.json: node 'thriller' (ActorThriller), field 'inObject': no scene object is set"}));

}  // namespace
