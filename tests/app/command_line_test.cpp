/*
 * Tests the command line at two levels: the parser called directly on argument lists, and the
 * built executable started through a shell. The executable tests judge a finished process by its
 * exit code, its output and the files it left in a temporary data folder. Across them 0 means a
 * good run, 1 a run or content that failed, and 2 bad usage. Most go through runGame, and those
 * that need broken content edit a temporary copy, so the shipped folder stays as it is.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <cstdio>
#include <sys/wait.h>

#include "engine/core/json.h"
#include "harness/temp_dir.h"

namespace {

// `why` is searched for inside the parser's error, so a row fixes part of the message and leaves
// the rest of its wording free.
struct BadUsage {
  std::vector<std::string> args;
  const char* why;
};

TEST(CommandLine, ReadsEveryOption) {
  // --frames is absent because the parser refuses it together with --seconds.
  auto cl = app::parseCommandLine({"--headless", "--data-dir", "d", "--content", "c", "--script", "s.json", "--seconds",
                                   "2.5", "--frame-time", "0.02", "--seed", "7", "--ads", "canceled", "--log", "l.txt",
                                   "--trace", "t.jsonl", "--screenshot", "o.png", "--level", "Temple"});
  // Stops here on a parse error, so that the checks below, one of which dereferences `seconds`, do
  // not run on options that were never filled in.
  ASSERT_EQ(cl.error, "");
  EXPECT_TRUE(cl.options.headless);
  EXPECT_EQ(cl.options.dataDir, "d");
  EXPECT_EQ(cl.options.contentDir, "c");
  EXPECT_EQ(cl.options.scriptFile, "s.json");
  EXPECT_DOUBLE_EQ(*cl.options.seconds, 2.5);
  EXPECT_FLOAT_EQ(cl.options.frameTime, 0.02f);
  EXPECT_EQ(cl.options.seed, 7u);
  EXPECT_EQ(cl.options.ads, "canceled");
  EXPECT_EQ(cl.options.logFile, "l.txt");
  EXPECT_EQ(cl.options.traceFile, "t.jsonl");
  EXPECT_EQ(cl.options.screenshotFile, "o.png");
  EXPECT_EQ(cl.options.levelId, "Temple");
}

TEST(CommandLine, RejectsBadUsage) {
  // Besides plain nonsense, the rows cover values that parse as numbers but are out of range. 1e20
  // and 1e308 are finite doubles, yet are refused just like inf. 1e-300 is positive as a double
  // but becomes 0 as a float, while 0.00001 survives as a float and is still too small. In the row
  // with --data-dir and --headless, an option name is not accepted as the value of the option
  // before it.
  const std::vector<BadUsage> cases = {
      {{"--fly"}, "unknown option"},
      {{"--frames"}, "--frames needs"},
      {{"--frames", "ten"}, "--frames needs"},
      {{"--frames", "0"}, "--frames needs"},
      {{"--frames", "-3"}, "--frames needs"},
      {{"--seconds", "nan"}, "--seconds needs"},
      {{"--frames", "3", "--seconds", "1"}, "cannot be combined"},
      {{"--frame-time", "0"}, "--frame-time needs"},
      {{"--seed", "1.5"}, "--seed needs"},
      {{"--ads", "maybe"}, "--ads takes"},
      {{"--data-dir", "--headless"}, "--data-dir needs"},
      {{"--data-dir", ""}, "--data-dir needs"},
      {{"--log", ""}, "--log needs"},
      {{"--seconds", "1e308"}, "--seconds needs"},
      {{"--seconds", "1e20"}, "--seconds needs"},
      {{"--seconds", "inf"}, "--seconds needs"},
      {{"--frame-time", "1e-300"}, "--frame-time needs"},
      {{"--frame-time", "0.00001"}, "--frame-time needs"},
      {{"--level"}, "--level needs"},
  };
  for (const auto& c : cases) {
    auto cl = app::parseCommandLine(c.args);
    // Printing args[0] relies on each row having at least one argument.
    EXPECT_NE(cl.error.find(c.why), std::string::npos) << c.args[0] << " gave '" << cl.error << "'";
  }
}

// Runs the real executable; returns its exit code and what it wrote to stderr.
std::pair<int, std::string> runGame(const std::string& args) {
  // Holds the captured stderr. The file is read while the return value is built, before this
  // folder goes out of scope.
  testing_support::TempDir out("marionette-run");
  const std::string command = std::string(MARIONETTE_BINARY) + " " + args + " 2>" + (out.path() / "err").string() + " >/dev/null";
  int status = std::system(command.c_str());
  // std::system gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512, and
  // WEXITSTATUS turns it back into 2. A process that did not exit normally gives -1, which no test
  // expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.read("err")};
}

// A parser error has to reach the user as usage text on stderr and as an exit code of its own,
// apart from the 1 of a failed run.
TEST(Executable, BadFlagPrintsUsageAndExitsTwo) {
  auto [code, err] = runGame("--no-such-flag");
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("usage: marionette"), std::string::npos);
}

TEST(Executable, RunsHeadlessForAFixedNumberOfFrames) {
  testing_support::TempDir data("marionette-data");
  auto [code, err] = runGame("--headless --frames 60 --data-dir " + data.path().string());
  EXPECT_EQ(code, 0) << err;
}

// A run whose log, trace or screenshot is lost must not report success, even if the game itself
// played well.
TEST(Executable, OutputsThatCannotBeWrittenFailTheRun) {
  testing_support::TempDir data("marionette-data");
  const std::string base = "--headless --frames 90 --data-dir " + data.path().string();
  struct Case {
    std::string args;
    std::string message;
  };
  // /dev/full opens without an error and refuses the data only when it is written, so those rows
  // test write errors and not open errors. The last row passes the data folder itself as the
  // script, which gives the system's own text for reading a directory.
  const Case cases[] = {
      // A full disk: every write fails.
      {" --log /dev/full --script " + (std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content/Scripts/menu-to-level.json").string(),
       "cannot write the log file /dev/full"},
      {" --trace /dev/full", "cannot write the trace file /dev/full"},
      // Found at start, before any frame is played.
      {" --screenshot " + data.path().string() + "/no/such/folder/out.png", "cannot write the screenshot"},
      {" --script " + data.path().string(), "cannot read the input script: Is a directory"},
  };
  // The four runs share one data folder, so the later ones start from what the earlier ones saved.
  for (const auto& c : cases) {
    auto [code, err] = runGame(base + c.args);
    EXPECT_EQ(code, 1) << c.args << ": " << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
  }
}

// The id can only be judged against the loaded level list, so this is the executable's check and
// not the parser's. It still counts as bad usage, with exit code 2 and the usage text.
TEST(Executable, UnknownLevelIdIsBadUsageListingTheKnownIdsAndKeepsTheSavedLevel) {
  testing_support::TempDir data("marionette-data");
  auto [code, err] = runGame("--headless --frames 1 --level Atlantis --data-dir " + data.path().string());
  EXPECT_EQ(code, 2);
  // The expected text stops after the second id, so adding levels further down the list does not
  // break the test.
  EXPECT_NE(err.find("no level with the id 'Atlantis' (known ids: Level1, Temple"), std::string::npos) << err;
  EXPECT_NE(err.find("usage: marionette"), std::string::npos);
  // The save exists although the run was refused, and it holds the first level, not the unknown
  // id. The search is on raw text, so it depends on the single space after the colon.
  const std::string saved = data.read("GameData/Data/PlayerPrefsData/PlayerPrefsData.json");
  EXPECT_NE(saved.find("\"currentLevel\": \"Level1\""), std::string::npos) << saved;
}

// No script presses PLAY here: one frame is enough, since the option itself moves the saved level.
TEST(Executable, LevelIdMakesThatLevelCurrentAndIsSaved) {
  testing_support::TempDir data("marionette-data");
  auto [code, err] = runGame("--headless --frames 1 --level Temple --data-dir " + data.path().string());
  EXPECT_EQ(code, 0) << err;
  const std::string saved = data.read("GameData/Data/PlayerPrefsData/PlayerPrefsData.json");
  EXPECT_NE(saved.find("\"currentLevel\": \"Temple\""), std::string::npos) << saved;
}

// A shipped win script names its level: replayed on its own from the menu, with no
// --level, on an empty data folder (whose save starts at the first level) it plays that
// level and wins it.
TEST(Executable, AShippedWinScriptPlaysAndWinsTheLevelItNamesWithoutLevel) {
  // The folder is new, so every event read from it below belongs to this run. At 0.025 s a frame,
  // the script's 29 s are 1160 frames and the limit of 60 s is 2400.
  testing_support::TempDir data("marionette-data");
  const auto script = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content/Scripts/win-falling.json";
  // The script quits by itself at 29 s; the limit only stops a run that would hang.
  auto [code, err] = runGame("--headless --seed 17 --frame-time 0.025 --seconds 60 --script " + script.string() +
                             " --data-dir " + data.path().string());
  EXPECT_EQ(code, 0) << err;
  engine::Json finish;
  const std::string analytics = data.read("analytics.jsonl");
  // Walks the file line by line and keeps the last level_finish. For "a\n\nb" the ranges are 0 to
  // 1, then 2 to 2, which is blank and skipped, then 3 to 4, where the end of the text stands in
  // for the newline; `at` is then 5 and the loop ends.
  for (size_t at = 0, end; at < analytics.size(); at = end + 1) {
    end = analytics.find('\n', at);
    if (end == std::string::npos) end = analytics.size();
    if (end == at) continue;
    const engine::Json line = engine::Json::parse(analytics.substr(at, end - at));
    if (line["event"] == "level_finish") finish = line["data"];
  }
  // `finish` becomes an object only if an event was found, so this has to come before the lookups
  // by key.
  ASSERT_TRUE(finish.is_object()) << "no level_finish\n" << err;
  EXPECT_EQ(finish["result"], "win");
  // The number in front is the level's place in the list, padded to two digits.
  EXPECT_EQ(finish["level_name"], "09_Falling");
}

// The level a script names is chosen as --level chooses one, --level overrides it (and
// says so), and a script with an unknown level or a malformed object form is refused
// before anything is saved.
TEST(Executable, TheLevelAScriptNamesIsChosenUnlessLevelOverridesItAndBadOnesAreRefused) {
  // The press comes at 0.5 s, but each run below lasts two frames, so it is never reached. What
  // ends up in the save therefore comes from choosing the level, not from playing it.
  const std::string pressPlay = R"({"level": "Fish", "steps": [{"at": 0.5, "press": "MainMenu/Canvas/PlayButton"}]})";
  struct Case {
    const char* what;
    std::string script;   // the script file's text
    std::string args;     // options besides --script
    int code;
    std::string message;  // what stderr says; empty: no line on an overridden level
    const char* saved;    // the saved current level afterwards; empty: nothing saved
  };
  // The two kinds of refusal differ. An unknown level is bad usage, exits with 2 and leaves a save
  // at Level1; a malformed script exits with 1 and leaves no save at all.
  const Case cases[] = {
      {"the script's level", pressPlay, "", 0, "", "Fish"},
      {"--level overrides it", pressPlay, "--level Temple", 0,
       "--level Temple overrides the level 'Fish' the input script {script} names", "Temple"},
      {"--level names the same", pressPlay, "--level Fish", 0, "", "Fish"},
      {"unknown level", R"({"level": "Atlantis", "steps": []})", "", 2,
       "{script}: no level with the id 'Atlantis' (known ids: Level1, Temple", "Level1"},
      {"unknown field", R"({"level": "Fish", "stepz": []})", "", 1, "{script}: field 'stepz': unknown field", ""},
      {"steps not an array", R"({"level": "Fish", "steps": {"at": 1, "quit": true}})", "", 1,
       "{script}: field 'steps': must be an array of steps", ""},
      {"level not a string", R"({"level": ["Fish"], "steps": []})", "", 1,
       "{script}: field 'level': must be a non-empty string", ""},
      {"bad step", R"({"level": "Fish", "steps": [{"at": -1, "quit": true}]})", "", 1, "{script}: step 0: \"at\" must be", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New folders for each case: a save left by an earlier row would break the check that a bad
    // script writes none.
    testing_support::TempDir data("marionette-data");
    testing_support::TempDir folder("marionette-script");
    const std::string script = folder.write("s.json", c.script).string();
    auto [code, err] = runGame("--headless --frames 2 --script " + script + " " + c.args + " --data-dir " + data.path().string());
    EXPECT_EQ(code, c.code) << err;
    std::string message = c.message;
    // The script's path is known only at run time, so the rows write {script} for it. The 8 is the
    // length of that placeholder, and only the first one is replaced, which is enough as no row
    // has two.
    if (const size_t at = message.find("{script}"); at != std::string::npos) message.replace(at, 8, script);
    if (message.empty()) {
      EXPECT_EQ(err.find("overrides"), std::string::npos) << err;
    } else {
      EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    const auto prefs = data.path() / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json";
    // An empty `saved` asks for no save file at all, which is stricter than a save without the
    // level's name.
    if (std::string(c.saved).empty()) {
      EXPECT_FALSE(std::filesystem::exists(prefs)) << "a bad script touches nothing";
    } else {
      EXPECT_NE(data.read("GameData/Data/PlayerPrefsData/PlayerPrefsData.json").find(std::string("\"currentLevel\": \"") + c.saved + "\""),
                std::string::npos);
    }
  }
}

// Builds its own command because runGame throws stdout away, and the summary line is printed
// there.
TEST(Executable, AHeadlessRunEndsWithOneSummaryLine) {
  testing_support::TempDir data("marionette-data");
  testing_support::TempDir out("marionette-run");
  const std::string command = std::string(MARIONETTE_BINARY) + " --headless --frames 30 --data-dir " + data.path().string() +
                              " --log " + (out.path() / "log.txt").string() + " >" + (out.path() / "out").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string said = out.read("out");
  // Compares the whole output, so any extra line on stdout fails the test. Thirty frames at the
  // default sixtieth of a second make the 0.50 s.
  EXPECT_EQ(said, "marionette: 30 frames, 0.50 s of game time headless, ended in MainMenu; data in " + data.path().string() +
                      "; log in " + (out.path() / "log.txt").string() + "\n");
}

// The scene itself still loads; the fault shows only when the level's graph looks for its objects,
// so the error has to lead back to the node and field.
TEST(Executable, ALevelStepWithAWrongSceneReferenceFailsTheLevelStartNamingGraphNodeAndField) {
  struct Case {
    const char* what;
    const char* from;  // the binder parameter and the object it now names ("" to drop it)
    const char* to;
    const char* error;
  };
  // One row points the lever parameter at an object that exists but lacks the needed component,
  // the other sets the door parameter to null. Each gets its own wording.
  const Case cases[] = {
      {"wrong kind", "Lever", "Box1",
       "Graphs/Level1.json: node 'lever' (ActorTriggerLever), field 'Lever': the object 'Box1' has no Level1Lever"},
      {"missing", "Door", "",
       "Graphs/Level1.json: node 'door' (ActorOpenTheDoor), field 'Door': no scene object is set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir content("marionette-content");
    const auto shipped = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
    std::filesystem::copy(shipped, content.path(), std::filesystem::copy_options::recursive);
    engine::Json scene = engine::Json::parse(content.read("Scenes/Level1.json"));
    // The loops take references, so the change lands in `scene` itself. The parameters are looked
    // for in the first component only, so the binder has to stay first on its object.
    for (engine::Json& object : scene["objects"])
      if (object["name"] == "LevelBinder")
        for (engine::Json& parameter : object["components"][0]["_parameters"])
          if (parameter["Name"] == c.from)
            parameter["Object"] = std::string(c.to).empty() ? engine::Json(nullptr) : engine::Json{{"ref", c.to}};
    content.write("Scenes/Level1.json", scene.dump(1));
    testing_support::TempDir data("marionette-data");
    // The script comes from the shipped folder and only the content is the edited copy. The run
    // needs the script, since the level starts only after PLAY is pressed in the menu.
    auto [code, err] = runGame("--headless --seconds 6 --script " + (shipped / "Scripts/menu-to-level.json").string() +
                               " --content " + content.path().string() + " --data-dir " + data.path().string());
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
    const std::string saved = data.read("GameData/Data/PlayerPrefsData/PlayerPrefsData.json");
    EXPECT_NE(saved.find("\"currentLevel\": \"Level1\""), std::string::npos) << "nothing saved is lost";
  }
}

// The menu loads well and the scene breaks later, in the middle of the run. A headless run must
// end with an error then, not carry on in the menu.
TEST(Executable, ABrokenLevelSceneLoadedAfterTheMenuFailsAHeadlessRun) {
  const auto shipped = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
  const std::string script = (shipped / "Scripts/menu-to-level.json").string();
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Scenes/Level1.json", R"({"objects": [{"name": "Ramp", "components": [{"type": "Rigidbody", "mas": 2}]}]})",
       "scene 'Level1' failed to load: Scenes/Level1.json: object 'Ramp', component 'Rigidbody', field 'mas': unknown field"},
      {"Scenes/Level1.json", R"({"objects": [{"name": "Ramp", "template": "Templates/Gone.json"}]})",
       "scene 'Level1' failed to load: Scenes/Level1.json: object 'Ramp', field 'template': Templates/Gone.json: file not found"},
  };
  for (const auto& c : cases) {
    // Copied again for each case, so each run sees one broken file in otherwise shipped content.
    testing_support::TempDir content("marionette-content");
    std::filesystem::copy(shipped, content.path(), std::filesystem::copy_options::recursive);
    content.write(c.file, c.text);
    testing_support::TempDir data("marionette-data");
    auto [code, err] = runGame("--headless --seconds 5 --script " + script + " --content " + content.path().string() +
                               " --data-dir " + data.path().string());
    EXPECT_EQ(code, 1) << err;
    // With the program's name joined on, the match also fixes what stands directly before the
    // message.
    EXPECT_NE(err.find(std::string("marionette: ") + c.message), std::string::npos) << err;
  }
}

// The three stages share one content folder and add to its damage: shipped content, then one bad
// script, then seven more broken files.
TEST(Executable, CheckLoadsEveryAssetAndPrintsEveryError) {
  const auto shipped = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
  testing_support::TempDir content("marionette-content");
  std::filesystem::copy(shipped, content.path(), std::filesystem::copy_options::recursive);
  {
    // Shows that the untouched copy passes, so the failures below come from the files written
    // there.
    auto [code, err] = runGame("--check --content " + content.path().string());
    EXPECT_EQ(code, 0) << err;
  }
  {
    // The level a script names is looked up in the level list (while that list loads).
    content.write("Scripts/bad-level.json", R"({"level": "Atlantis", "steps": []})");
    auto [code, err] = runGame("--check --content " + content.path().string());
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("marionette: Scripts/bad-level.json: no level with the id 'Atlantis' (known ids: Level1, Temple"),
              std::string::npos)
        << err;
  }
  // One broken file for each kind of asset. Loop.json includes itself, so it also shows that
  // loading templates ends with an error instead of recursing for ever.
  const std::pair<const char*, const char*> broken[] = {
      {"Scenes/Level1.json", R"({"objects": [{"name": "Ramp", "components": [{"type": "Rigidbody", "mas": 2}]}]})"},
      {"Templates/Loop.json", R"({"object": {"name": "L", "children": [{"template": "Templates/Loop.json"}]}})"},
      {"Graphs/Broken.json", R"({"class": "LevelGraph", "nodes": [{"id": 3}]})"},
      {"Animation/Puppet/Clips/Bad.json", R"({"length": "long", "curves": []})"},
      {"Scripts/bad.json", R"([{"at": -1, "down": [0, 0]}])"},
      {"Resources/LevelAssets/Level99_Bad.json", R"({"type": "LevelAsset", "_id": 5})"},
      {"Settings/sdk.json", R"({"ads": 3})"},
  };
  for (const auto& [file, text] : broken) content.write(file, text);
  // A single run has to report all the files, so the check must go on after its first error.
  auto [code, err] = runGame("--check --content " + content.path().string());
  EXPECT_EQ(code, 1);
  // Some entries are only a path: the file must be reported, but the wording is left open. The
  // child in Loop.json has no name and is reported as 'L/Object'.
  const char* messages[] = {
      "Scenes/Level1.json: object 'Ramp', component 'Rigidbody', field 'mas': unknown field",
      "Templates/Loop.json: object 'L/Object', field 'template': the template includes itself",
      "Graphs/Broken.json",
      "Animation/Puppet/Clips/Bad.json",
      "Scripts/bad.json: step 0",
      "Resources/LevelAssets/Level99_Bad.json",
      "Settings/sdk.json",
  };
  for (const char* message : messages) EXPECT_NE(err.find(message), std::string::npos) << message << "\n" << err;
}

TEST(Executable, MisspeltFieldFailsNamingFileObjectComponentAndField) {
  testing_support::TempDir content("marionette-content");
  // A content folder of its own: the shipped data store, level list and templates, and a
  // menu scene with a misspelt field.
  const auto shipped = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
  // Only these folders are copied; the menu scene is written by hand below, so the misspelt field
  // is met as soon as the game starts and one frame is enough.
  for (const char* folder : {"StreamingAssets", "Resources", "Templates"})
    std::filesystem::copy(shipped / folder, content.path() / folder, std::filesystem::copy_options::recursive);
  content.write("Scenes/MainMenu.json", R"({"objects": [
    {"name": "Sign", "children": [
      {"name": "Board", "components": [{"type": "Rigidbody", "mas": 2}]}]}]})");
  testing_support::TempDir data("marionette-data");
  auto [code, err] = runGame("--headless --frames 1 --content " + content.path().string() + " --data-dir " +
                             data.path().string());
  EXPECT_EQ(code, 1);
  // The component sits on a child object, so the message has to give the path from the root,
  // 'Sign/Board', and not just the child's name.
  EXPECT_NE(err.find("Scenes/MainMenu.json: object 'Sign/Board', component 'Rigidbody', field 'mas': unknown field"),
            std::string::npos)
      << err;
}

}  // namespace
