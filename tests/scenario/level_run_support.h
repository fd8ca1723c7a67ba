#pragma once
// Readers shared by the scenario tests that play a level by its shipped win script: the
// JSON-lines files a run writes (analytics, traces), the interface objects a trace frame
// shows, the run's level_finish line, the error lines of its log and the current step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/graph/graph.h"
#include "game/actions/actor_action.h"
#include "game/composition/level_binder.h"
#include "harness/game_harness.h"

namespace level_run {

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

inline std::string Errors(testing_support::GameHarness& game) {
  std::string errors;
  for (const auto& entry : game.log().entries())
    if (entry.level == engine::LogLevel::Error) errors += entry.text + "\n";
  return errors;
}

inline engine::Json SavedPlayer(testing_support::GameHarness& game) {
  return engine::Json::parse(std::ifstream(game.dataDir() / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json"));
}

// Checks the run's last level_finish: a win at 100 % of a level named "NN_<id>".
inline void ExpectWon(const std::vector<engine::Json>& analytics, const std::string& id) {
  const engine::Json* finish = nullptr;
  for (const engine::Json& line : analytics)
    if (line["event"] == "level_finish") finish = &line;
  ASSERT_NE(finish, nullptr) << "the level was not won";
  EXPECT_EQ((*finish)["data"]["result"], "win");
  EXPECT_EQ((*finish)["data"]["progress"], 100);
  const std::string name = (*finish)["data"]["level_name"].get<std::string>();
  const std::string suffix = "_" + id;
  ASSERT_GE(name.size(), suffix.size());
  EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
}

// The quest texts a trace shows, in order, each once per stretch (up to `until` s).
inline std::vector<std::string> Quests(const std::vector<engine::Json>& trace, double until) {
  std::vector<std::string> quests;
  for (const engine::Json& frame : trace) {
    const engine::Json& p = frame["player"];
    if (!p.is_object() || frame["time"].get<double>() > until) continue;
    if (p["quest"].is_string() && (quests.empty() || quests.back() != p["quest"])) quests.push_back(p["quest"]);
  }
  return quests;
}

// The class name of the step the level graph's sequence (node "steps") runs now.
inline std::string CurrentStep(testing_support::GameHarness& game) {
  game::LevelBinder* binder = game.world().findFirst<game::LevelBinder>();
  if (!binder || !binder->referenceBinderGraph) return "";
  auto* steps = dynamic_cast<game::ActorAction*>(binder->referenceBinderGraph->node("steps"));
  game::ActorAction* run = steps ? steps->ActionRuntimeInstance() : nullptr;
  return run && run->CurrentAction() ? run->CurrentAction()->name() : "";
}

}  // namespace level_run
