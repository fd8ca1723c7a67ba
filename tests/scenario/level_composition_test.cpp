// The level composition on copies of the first level whose designer settings are broken:
// each fault is written as what it is, naming the level, and the level still loads.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/json.h"
#include "game/composition/players_manager.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Damages one designer setting at a time in a temporary copy of the shipped content, starts the
// game on that copy and looks in the log for the one message that fits. The lookup returns a
// reference into the parsed scene, so a case's edit changes the very document that is written back
// to the copy. A name that is not found throws, so a case cannot run on an undamaged level by
// mistake.
engine::Json& objectNamed(engine::Json& scene, const std::string& name) {
  for (engine::Json& o : scene["objects"])
    if (o["name"] == name) return o;
  throw std::runtime_error("no object " + name);
}

TEST(LevelComposition, MissingDesignerSettingsAreReportedAsWhatTheyAre) {
  // The error is the whole text searched for in the log and also tells the cases apart, so no two
  // cases may share it.
  struct Case {
    const char* what;
    std::function<void(engine::Json&)> breakScene;
    const char* error;
  };
  const Case cases[] = {
      {"no _baseGraph", [](engine::Json& s) { objectNamed(s, "Composition")["components"][0].erase("_baseGraph"); },
       "CompositionRoot: level 'Level1' sets no _baseGraph; the main character has no behaviour actor"},
      {"no level graph", [](engine::Json& s) { objectNamed(s, "LevelBinder")["components"][0].erase("levelGraphObject"); },
       "CompositionRoot: the LevelBinder on 'LevelBinder' in level 'Level1' has no level graph (levelGraphObject is "
       "not set); the level has no quest line"},
      {"binder disabled", [](engine::Json& s) { objectNamed(s, "LevelBinder")["components"][0]["enabled"] = false; },
       "CompositionRoot: the LevelBinder on 'LevelBinder' in level 'Level1' has no level graph (the binder is "
       "disabled); the level has no quest line"},
      {"no binder",
       [](engine::Json& s) {
         // Both objects lose their components, since the expected message is about no active
         // binder in any loaded scene.
         objectNamed(s, "LevelBinder")["components"] = engine::Json::array();
         objectNamed(s, "ReplayBinder")["components"] = engine::Json::array();
       },
       "CompositionRoot: no active LevelBinder in the loaded scenes; the level has no quest line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir content{"marionette-content"};
    fs::copy(testing_support::shippedContent(), content.path(), fs::copy_options::recursive);
    const fs::path levelFile = content.path() / "Scenes" / "Level1.json";
    // The input stream is a temporary that closes at the end of this statement, before the same
    // path is opened for writing.
    engine::Json scene = engine::Json::parse(std::ifstream(levelFile));
    c.breakScene(scene);
    std::ofstream(levelFile) << scene.dump(2);

    GameHarness::Options options;
    options.contentDir = content.path();
    options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
    GameHarness game(options);
    // A registered main player shows that the level loaded in spite of the fault. The two frames
    // after it give a repeated message the chance to push the count above one.
    ASSERT_TRUE(game.runUntil([] { return game::PlayersManager::Instance() && !game::PlayersManager::Instance()->mainPlayer.empty(); }, 10));
    game.runFrames(2);
    EXPECT_EQ(game.log().count(c.error), 1u);
    // Only the fault that is there is reported.
    for (const Case& other : cases) {
      if (std::string(other.error) == c.error) continue;
      EXPECT_FALSE(game.log().contains(other.error)) << other.error;
    }
  }
}

}  // namespace
