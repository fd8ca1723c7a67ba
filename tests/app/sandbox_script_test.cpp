// The Sandbox level played by its shipped script, as a player would start it:
// `--level Sandbox --script content/Scripts/sandbox-carry.json`. The trace shows the
// puppet take the crate into a hand with the arm reaching forward, carry it more than
// 3 m, put it down at the drop zone, collect the coins (money rises by their values,
// each once), the level end won after its wait and Next go on to the next level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "harness/temp_dir.h"

namespace {

std::vector<engine::Json> ReadTrace(const std::filesystem::path& file) {
  std::vector<engine::Json> frames;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) frames.push_back(engine::Json::parse(line));
  return frames;
}

bool Holds(const engine::Json& frame, const std::string& item) {
  const engine::Json& player = frame["player"];
  if (!player.is_object() || !player["carrying"].is_object()) return false;
  for (const char* hand : {"left", "right"})
    if (player["carrying"][hand].is_string() && player["carrying"][hand].get<std::string>() == item) return true;
  return false;
}

// At the default 60 Hz and at 120 Hz (the puppet walks, and carries, at the same speed).
class SandboxScript : public testing::TestWithParam<const char*> {};

TEST_P(SandboxScript, CarriesTheCrateDropsItCollectsTheCoinsAndWins) {
  testing_support::TempDir data{"marionette-sandbox"};
  const std::string timing = GetParam();
  const int framesPerSecond = timing.empty() ? 60 : 120;
  const std::filesystem::path trace = data.path() / "trace.jsonl";
  const std::filesystem::path log = data.path() / "log.txt";
  const std::string command = std::string(MARIONETTE_BINARY) + " --headless --level Sandbox --seconds 58 " + timing + " --data-dir " +
                              (data.path() / "data").string() + " --script " + MARIONETTE_SOURCE_DIR +
                              "/content/Scripts/sandbox-carry.json --trace " + trace.string() + " --log " +
                              log.string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::vector<engine::Json> frames = ReadTrace(trace);
  ASSERT_FALSE(frames.empty());

  // Carrying: the first and last frames holding the crate, the hand's arm pose, the way walked.
  int first = -1, last = -1;
  float bestReach = -1, weight = 0;
  for (size_t i = 0; i < frames.size(); ++i)
    if (Holds(frames[i], "Crate")) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
      const engine::Json& arms = frames[i]["player"]["arms"];
      const char* hand = frames[i]["player"]["carrying"]["left"].is_string() ? "left" : "right";
      if (i > static_cast<size_t>(first + framesPerSecond)) {  // a second after taking it
        bestReach = std::max(bestReach, arms[hand]["reach"].get<float>());
        weight = arms[hand]["weight"].get<float>();
      }
    }
  ASSERT_GE(first, 0) << "the puppet never took the crate";
  EXPECT_FLOAT_EQ(weight, 1) << "the carrying arm follows its IK chain";
  EXPECT_GT(bestReach, 0.3f) << "the arm reaches forward with the crate";
  const engine::Json& from = frames[static_cast<size_t>(first)]["player"]["body_center"];
  const engine::Json& to = frames[static_cast<size_t>(last)]["player"]["body_center"];
  const float walked = std::hypot(to[0].get<float>() - from[0].get<float>(), to[2].get<float>() - from[2].get<float>());
  EXPECT_GT(walked, 3.0f) << "carried at least 3 m";
  ASSERT_LT(static_cast<size_t>(last) + 1, frames.size());
  EXPECT_FALSE(Holds(frames[static_cast<size_t>(last) + 1], "Crate")) << "then put down";

  // Coins: money only ever rises, by 5 a coin, to at least two coins' worth.
  std::vector<float> money;
  for (const engine::Json& frame : frames) {
    const engine::Json& player = frame["player"];
    if (frame["active_scene"] != "Sandbox") continue;  // Next goes on to the hat level's fresh puppet
    if (!player.is_object() || !player["attributes"].is_object()) continue;
    const float m = player["attributes"]["money"].get<float>();
    if (money.empty() || m != money.back()) money.push_back(m);
  }
  ASSERT_FALSE(money.empty());
  EXPECT_EQ(money.front(), 0);
  for (size_t i = 1; i < money.size(); ++i) EXPECT_FLOAT_EQ(money[i] - money[i - 1], 5) << "one coin at a time";
  EXPECT_GE(money.back(), 10) << "at least two coins";

  // The end: won after the wait.
  bool won = false;
  for (const engine::Json& frame : frames)
    if (frame.contains("ui") && frame["ui"]["visible"].is_array())
      for (const engine::Json& name : frame["ui"]["visible"]) won = won || name == "WinPopUp";
  EXPECT_TRUE(won) << "the win pop-up opened";
  EXPECT_EQ(frames.back()["active_scene"], "Hat") << "Next goes on to the level after the Sandbox";

  std::ifstream logFile(log);
  const std::string text((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("DropZone: DropZone took Crate"), std::string::npos);
  size_t picked = 0;
  for (size_t at = text.find("/* PlayerOnObjectPicked Coin"); at != std::string::npos;
       at = text.find("/* PlayerOnObjectPicked Coin", at + 1))
    ++picked;
  EXPECT_EQ(static_cast<float>(picked) * 5, money.back()) << "each coin picked once";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SandboxScript, testing::Values("", "--frame-time 0.0083333 --seed 3"));

}  // namespace
