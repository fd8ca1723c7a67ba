#pragma once
// Shared by the scenario tests that play a level by its shipped win script: the options
// of such a run and of a level entered from the menu, what a run writes (analytics and
// trace JSON lines, the saved player, the error lines of its log), the interface objects
// and quest texts a trace shows, the run's level_finish line, the current step, and for
// bad content: the binder-parameter edits, the case names and the check that the level's
// start fails once and keeps the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/graph/graph.h"
#include "game/actions/actor_action.h"
#include "game/composition/flow_control.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"

namespace level_run {

// The frame time and seed of one run.
struct Timing {
  float frameTime;
  uint64_t seed;
};

// The frame times and seeds most levels' win scripts are played at (a few levels pick their own).
inline auto FrameTimesAndSeeds() {
  return ::testing::Values(Timing{1.0f / 60, 1}, Timing{1.0f / 30, 1}, Timing{1.0f / 120, 1}, Timing{0.025f, 17});
}

// A run of the shipped script Scripts/<script> from the menu on an empty data folder at
// `timing`, writing its trace to `traceFile`; with a level id, the game boots into it.
inline testing_support::GameHarness::Options ScriptRun(const std::string& script, const Timing& timing,
                                                       const std::filesystem::path& traceFile,
                                                       const std::string& levelId = "") {
  testing_support::GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / script;
  options.frameTime = timing.frameTime;
  options.seed = timing.seed;
  options.levelId = levelId;
  options.traceFile = traceFile;
  return options;
}

// The level `levelId` entered from the menu by the menu-to-level script, on its own scene
// or on the test scene `scene`.
inline testing_support::GameHarness::Options LevelEntry(const std::string& levelId, const std::string& scene = "") {
  testing_support::GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
  options.levelId = levelId;
  if (!scene.empty()) options.levelScene = scene;
  return options;
}

inline std::vector<engine::Json> JsonLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<engine::Json> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(engine::Json::parse(line));
  return out;
}

inline bool Visible(const engine::Json& frame, const std::string& name) {
  for (const engine::Json& v : frame["ui"]["visible"])
    if (v == name) return true;
  return false;
}

// The log's error lines, but for those that contain `except` (when it is not empty).
inline std::string Errors(testing_support::GameHarness& game, const std::string& except = "") {
  std::string errors;
  for (const auto& entry : game.log().entries())
    if (entry.level == engine::LogLevel::Error && (except.empty() || entry.text.find(except) == std::string::npos))
      errors += entry.text + "\n";
  return errors;
}

inline size_t LinesContaining(testing_support::GameHarness& game, const std::string& text) {
  size_t n = 0;
  for (const auto& entry : game.log().entries()) n += entry.text.find(text) != std::string::npos;
  return n;
}

inline std::filesystem::path SavedPlayerFile(testing_support::GameHarness& game) {
  return game.dataDir() / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json";
}

inline engine::Json SavedPlayer(testing_support::GameHarness& game) {
  return engine::Json::parse(std::ifstream(SavedPlayerFile(game)));
}

// What a run wrote, read while the harness (and its data folder) still stands.
struct Written {
  std::vector<engine::Json> analytics;
  engine::Json player;
  std::string errors;  // the log's error lines
};

// (The error lines that contain `except`, when it is not empty, are left out.)
inline Written ReadWritten(testing_support::GameHarness& game, const std::string& except = "") {
  return {JsonLines(game.dataDir() / "analytics.jsonl"), SavedPlayer(game), Errors(game, except)};
}

// The time of the first trace frame that shows the interface object `name`; -1 if none does.
inline double FirstShown(const std::vector<engine::Json>& trace, const std::string& name) {
  for (const engine::Json& frame : trace)
    if (Visible(frame, name)) return frame["time"].get<double>();
  return -1;
}

// The run's last level_finish line; null if there is none.
inline const engine::Json* LastFinish(const std::vector<engine::Json>& analytics) {
  const engine::Json* finish = nullptr;
  for (const engine::Json& line : analytics)
    if (line["event"] == "level_finish") finish = &line;
  return finish;
}

// Checks the run's last level_finish: a win at 100 % of a level named "NN_<id>".
inline void ExpectWon(const std::vector<engine::Json>& analytics, const std::string& id) {
  const engine::Json* finish = LastFinish(analytics);
  ASSERT_NE(finish, nullptr) << "the level was not won";
  EXPECT_EQ((*finish)["data"]["result"], "win");
  EXPECT_EQ((*finish)["data"]["progress"], 100);
  const std::string name = (*finish)["data"]["level_name"].get<std::string>();
  const std::string suffix = "_" + id;
  ASSERT_GE(name.size(), suffix.size());
  EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
}

// The quest texts the frames `keep` takes show, in order, each once per stretch.
inline std::vector<std::string> Quests(const std::vector<engine::Json>& trace,
                                       const std::function<bool(const engine::Json& frame)>& keep) {
  std::vector<std::string> quests;
  for (const engine::Json& frame : trace) {
    const engine::Json& p = frame["player"];
    if (!p.is_object() || !keep(frame)) continue;
    if (p["quest"].is_string() && (quests.empty() || quests.back() != p["quest"])) quests.push_back(p["quest"]);
  }
  return quests;
}

// The quest texts a trace shows up to `until` s.
inline std::vector<std::string> Quests(const std::vector<engine::Json>& trace, double until) {
  return Quests(trace, [until](const engine::Json& frame) { return frame["time"].get<double>() <= until; });
}

// The running instance of the level graph's action node `id`; null before the level runs.
inline game::ActorAction* StepRuntime(testing_support::GameHarness& game, const std::string& id) {
  game::LevelBinder* binder = game.world().findFirst<game::LevelBinder>();
  if (!binder || !binder->referenceBinderGraph) return nullptr;
  auto* node = dynamic_cast<game::ActorAction*>(binder->referenceBinderGraph->node(id));
  return node ? node->ActionRuntimeInstance() : nullptr;
}

// The class name of the step the level graph's sequence (node "steps") runs now.
inline std::string CurrentStep(testing_support::GameHarness& game) {
  game::ActorAction* run = StepRuntime(game, "steps");
  return run && run->CurrentAction() ? run->CurrentAction()->name() : "";
}

// Runs until the level plays (within 10 s): `ready` holds, the start process is over and
// the puppet stands in the level.
inline bool Enter(testing_support::GameHarness& game, const std::function<bool()>& ready) {
  auto& flow = engine::ProjectContext::of(game.world())->resolve<game::FlowControl>();
  return game.runUntil(
      [&] {
        return ready() && !flow.gameRunProcess && game::PlayersManager::Instance() &&
               !game::PlayersManager::Instance()->mainPlayer.empty();
      },
      10);
}

// A scene edit that should fail the level's start, and the message that names the file,
// the node or object and the field.
struct BadContentCase {
  const char* what;
  std::function<void(nlohmann::json&)> edit;
  const char* message;
};

// A bad-content case's test name: its `what`, spaces made underscores.
inline std::string CaseName(const ::testing::TestParamInfo<BadContentCase>& param) {
  std::string name = param.param.what;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

// The level binder's graph parameter `name` in a scene document; throws when there is none.
inline nlohmann::json& BinderParameter(nlohmann::json& scene, const std::string& name) {
  for (nlohmann::json& parameter : testing_support::SceneObjectNamed(scene, "LevelBinder")["components"][0]["_parameters"])
    if (parameter["Name"] == name) return parameter;
  throw std::runtime_error("no binder parameter " + name);
}

// Takes the level binder's graph parameter `name` out of a scene document.
inline void DropBinderParameter(nlohmann::json& scene, const std::string& name) {
  nlohmann::json& parameters = testing_support::SceneObjectNamed(scene, "LevelBinder")["components"][0]["_parameters"];
  for (auto it = parameters.begin(); it != parameters.end(); ++it)
    if ((*it)["Name"] == name) {
      parameters.erase(it);
      return;
    }
}

// After a start that failed on bad content: the message was logged once, and the saved
// player is there, still at the first level.
inline void ExpectFailedOnceKeepingTheSave(testing_support::GameHarness& game, const std::string& message) {
  EXPECT_EQ(LinesContaining(game, message), 1u) << message;
  EXPECT_TRUE(std::filesystem::exists(SavedPlayerFile(game)));
  EXPECT_EQ(engine::ProjectContext::of(game.world())->resolve<game::IGameDataControl>().GetPlayerPrefsData()->level_number, 1);
}

}  // namespace level_run
