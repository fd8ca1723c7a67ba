// Start-ups of the data manager on real folders: the first start writes the default
// progress, later starts keep what is there, and missing or unreadable files come
// back as defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <functional>

#include "data_test_support.h"
#include "engine/core/log.h"
#include "game/data/achievement_progress_data.h"
#include "game/data/data_manager.h"
#include "game/data/default_record_file.h"
#include "game/data/level_progress_data.h"
#include "game/data/player_prefs_data.h"
#include "game/data/record_json.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// Starts the data manager on real folders with three levels and two achievements, and compares the
// files in the data folder with the records in the progress store. Most tests call start() once to
// write the defaults, then edit, damage, remove or add files and start again. Each start() builds
// a new world, so content added in between is picked up. The outcomes differ by kind of trouble: a
// missing or damaged record becomes a default, one that cannot be read at all stops start-up, and
// interrupted saves and leftover temporary files are dealt with along the way.
class ProgressResolver : public data_test::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    addLevels({"A", "B", "C"});
    addAchievement("Ach1", "first", "Winner");
    addAchievement("Ach2", "second", "Winner");  // same display name: shares the first one's file
  }
  std::unique_ptr<DataManager> start() { return std::make_unique<DataManager>(paths(), newWorld().assets()); }
  // The exact text of a default level record. Tests compare whole files, so key order, indentation
  // and the final newline all count.
  static std::string levelText(const std::string& id) {
    return "{\n  \"id\": \"" + id + "\",\n  \"levelAccessStatus\": 0,\n  \"completed\": false,\n"
           "  \"serializedName\": null,\n  \"serializedPath\": null\n}\n";
  }
};

TEST_F(ProgressResolver, FirstStartCreatesTheFoldersAndOneDefaultFilePerRecord) {
  auto manager = start();
  // files() is sorted and the whole list is compared, so an extra file, such as a leftover journal
  // or temporary file, fails as surely as a missing one.
  EXPECT_EQ(data.files(), (std::vector<std::string>{
                              "GameData/Data/AchievementProgressData/Winner.json",
                              "GameData/Data/IndexedData.json",
                              "GameData/Data/LevelProgressData/A.json",
                              "GameData/Data/LevelProgressData/B.json",
                              "GameData/Data/LevelProgressData/C.json",
                              "GameData/Data/PlayerPrefsData/PlayerPrefsData.json",
                          }));
  EXPECT_EQ(data.read(record("PlayerPrefsData", "PlayerPrefsData")), recordText(*PlayerPrefsData::DefaultRecord()));
  EXPECT_EQ(data.read(record("LevelProgressData", "B")), levelText("B"));
  // Both achievements map to Winner.json, and the id shows that the first one's record is the one
  // written.
  EXPECT_EQ(data.read(record("AchievementProgressData", "Winner")),
            "{\n  \"id\": \"first\",\n  \"counter\": 0,\n  \"serializedName\": null,\n  \"serializedPath\": null\n}\n");

  // The store is loaded from a fresh index listing every file just written.
  auto players = manager->ProgressStorage().QueryData<PlayerPrefsData>();
  // Stops the test on a null or empty result, because the lines below dereference it.
  ASSERT_TRUE(players && players->size() == 1u);
  EXPECT_EQ((*players)[0]->currentLevel, "Level1");
  EXPECT_EQ((*players)[0]->level_loop, 1);
  auto levels = *manager->ProgressStorage().QueryData<LevelProgressData>();
  ASSERT_EQ(levels.size(), 3u);
  for (const auto& level : levels) EXPECT_EQ(level->levelAccessStatus, LevelAccessStatus::Locked);
  EXPECT_EQ(manager->ProgressStorage().QueryData<AchievementProgressData>()->size(), 1u);
  // The shipped (here: empty) read-only store is loaded too.
  EXPECT_TRUE(manager->GameDataStorage().Storage().empty());
}

TEST_F(ProgressResolver, LaterStartsKeepEditsAndRestoreOnlyWhatIsMissing) {
  start();
  // Leaves out keys such as vibration. The byte comparison after the restart shows that start-up
  // does not fill them in on disk; they get their values only in the loaded record.
  const std::string edited = "{\n  \"currentLevel\": \"C\",\n  \"firstLaunch\": 0,\n  \"currency\": 250\n}\n";
  data.write(record("PlayerPrefsData", "PlayerPrefsData"), edited);
  data.write(record("LevelProgressData", "A"), R"({"id": "A", "levelAccessStatus": 1, "completed": true})");
  std::filesystem::remove(data.path() / record("LevelProgressData", "B"));
  // The level counter goes on from the fixture's three levels, so this file is L13_D.json and D
  // comes last in play order.
  addLevels({"D"});  // added in a release

  auto manager = start();
  EXPECT_EQ(data.read(record("PlayerPrefsData", "PlayerPrefsData")), edited);
  EXPECT_EQ(data.read(record("LevelProgressData", "B")), levelText("B"));
  EXPECT_EQ(data.read(record("LevelProgressData", "D")), levelText("D"));
  auto player = manager->ProgressStorage().QueryData<PlayerPrefsData>()->at(0);
  EXPECT_EQ(player->currency, 250);
  EXPECT_EQ(player->vibration, 0);  // missing key: constructor value
  auto levels = *manager->ProgressStorage().QueryData<LevelProgressData>();
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[0]->id, "A");
  EXPECT_TRUE(levels[0]->completed);
  EXPECT_EQ(levels[0]->levelAccessStatus, LevelAccessStatus::Unlocked);
  // B returns to its place after A although its file was created again later than the others.
  EXPECT_EQ(levels[1]->id, "B");
  EXPECT_FALSE(levels[1]->completed);
  EXPECT_EQ(levels[1]->levelAccessStatus, LevelAccessStatus::Locked);
}

TEST_F(ProgressResolver, DamagedProgressFileIsKeptAsNumberedCorruptCopyAndReplacedByADefault) {
  struct Case {
    std::string file;
    std::string garbage;
    std::string expected;
    std::string kept;  // the copy's suffix: earlier copies of the same file are never replaced
  };
  // Balanced brackets nested 100000 deep. A parser that recurses for each level could exhaust the
  // stack here, but the file has to be treated like the other damaged ones.
  const std::string deep = "{\"currency\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"sound\": 0}";
  // The rows share one data folder, so the five that damage the player file count up from .corrupt
  // to .corrupt.4, while the level and achievement files each begin at .corrupt. They cover text
  // cut short, no text, a wrong top-level type, extreme nesting, a number beyond the range of a
  // double (1e400), a string in a boolean field and bytes that are not JSON.
  const Case cases[] = {
      {record("PlayerPrefsData", "PlayerPrefsData"), "{\"currency\": 9", recordText(*PlayerPrefsData::DefaultRecord()), ".corrupt"},
      {record("PlayerPrefsData", "PlayerPrefsData"), "", recordText(*PlayerPrefsData::DefaultRecord()), ".corrupt.1"},
      {record("PlayerPrefsData", "PlayerPrefsData"), "[]", recordText(*PlayerPrefsData::DefaultRecord()), ".corrupt.2"},
      {record("PlayerPrefsData", "PlayerPrefsData"), deep, recordText(*PlayerPrefsData::DefaultRecord()), ".corrupt.3"},
      {record("PlayerPrefsData", "PlayerPrefsData"), "{\"currency\": 1e400}", recordText(*PlayerPrefsData::DefaultRecord()), ".corrupt.4"},
      {record("LevelProgressData", "B"), "{\"id\": \"B\", \"completed\": \"yes\"}", levelText("B"), ".corrupt"},
      {record("AchievementProgressData", "Winner"), "\x01\x02",
       "{\n  \"id\": \"first\",\n  \"counter\": 0,\n  \"serializedName\": null,\n  \"serializedPath\": null\n}\n", ".corrupt"},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " <- " + c.garbage.substr(0, 40));
    data.write(c.file, c.garbage);
    // Opened anew for each row, so a message logged for an earlier row cannot satisfy the check
    // below.
    engine::ScopedLogCapture log;
    auto manager = start();
    EXPECT_EQ(data.read(c.file + c.kept), c.garbage);
    EXPECT_EQ(data.read(c.file), c.expected);
    const std::string full = data.str() + "/" + c.file;
    EXPECT_TRUE(log->contains("Unreadable record file " + full + " kept as " + full + c.kept +
                              "; a default record replaces it"));
    // Start-up goes on from the default: every record is there.
    EXPECT_EQ(manager->ProgressStorage().QueryData<PlayerPrefsData>()->size(), 1u);
    // The damaged record is replaced, not dropped: the store still has three levels and one shared
    // achievement record.
    EXPECT_EQ(manager->ProgressStorage().QueryData<LevelProgressData>()->size(), 3u);
    EXPECT_EQ(manager->ProgressStorage().QueryData<AchievementProgressData>()->size(), 1u);
  }
  // Every copy is still there, each holding what it held.
  EXPECT_EQ(data.read(record("PlayerPrefsData", "PlayerPrefsData") + ".corrupt"), "{\"currency\": 9");
  EXPECT_EQ(data.read(record("PlayerPrefsData", "PlayerPrefsData") + ".corrupt.2"), "[]");
}

TEST_F(ProgressResolver, ARecordThatCannotBeReadStopsStartUpAndChangesNothing) {
  start();
  const std::string player = record("PlayerPrefsData", "PlayerPrefsData");
  data.write(player, R"({"currentLevel": "B", "firstLaunch": 0, "currency": 120})");
  const std::string saved = data.read(player);
  // Tests run as root, where permissions do not stop a read: a link loop, a FIFO
  // (which must not block start-up either) and a folder stand in for such a file.
  struct Blocker {
    std::string name;
    std::function<void(const fs::path&)> make;
  };
  // The link's target is its own file name, so resolving it fails with too many levels of links.
  // Nothing writes to the FIFO, so a plain blocking open for reading would hang. The folder exists
  // under the right name but has no text to read.
  const Blocker blockers[] = {
      {"link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  for (const auto& b : blockers) {
    SCOPED_TRACE(b.name);
    const fs::path level = data.path() / record("LevelProgressData", "C");
    // Kept so that the record can be put back at the end of the round, giving the next blocker an
    // intact folder.
    const std::string levelText = data.read(record("LevelProgressData", "C"));
    fs::remove(level);
    b.make(level);
    // files() lists regular files only, so the blocker itself is not in it; the comparison covers
    // everything around it.
    const auto before = data.files();
    try {
      start();
      // ADD_FAILURE() does not leave the test, so the clean-up at the end of the round still runs.
      ADD_FAILURE() << "started";
    } catch (const UnreadableRecordError& ex) {
      EXPECT_NE(std::string(ex.what()).find("cannot read the saved record " + level.string()), std::string::npos) << ex.what();
      EXPECT_NE(std::string(ex.what()).find("Nothing was changed"), std::string::npos);
    }
    EXPECT_EQ(data.files(), before);
    EXPECT_EQ(data.read(player), saved);
    // Unlike damaged text, a record that cannot be read is neither set aside nor replaced, since
    // its content may still be good.
    EXPECT_FALSE(fs::exists(level.string() + ".corrupt"));
    // remove_all() deals with all three blockers and removes the link itself without following it.
    fs::remove_all(level);
    data.write(record("LevelProgressData", "C"), levelText);
  }
}

TEST_F(ProgressResolver, AnInterruptedSaveIsFinishedAtStartAndAForeignJournalIsRejected) {
  start();
  const std::string player = data.str() + "/" + record("PlayerPrefsData", "PlayerPrefsData");
  const std::string outside = data.str() + "/outside.json";
  // A journal lists the full path and the complete new text of each record. This one changes the
  // player's level from the default Level1 to C.
  const engine::Json finish{{"records", {{{"path", player}, {"text", "{\"currentLevel\": \"C\", \"firstLaunch\": 0}\n"}}}}};
  data.write("GameData/PendingSave.json", finish.dump());
  {
    engine::ScopedLogCapture log;
    auto manager = start();
    // C is already in the store, so the journal is applied before the records are loaded.
    EXPECT_EQ(manager->ProgressStorage().QueryData<PlayerPrefsData>()->front()->currentLevel, "C");
    // The journal has to be gone, or the next start would apply it again over newer progress.
    EXPECT_FALSE(data.exists("GameData/PendingSave.json"));
    EXPECT_TRUE(log->contains("Finished an interrupted save from"));
  }
  const std::string before = data.read(record("PlayerPrefsData", "PlayerPrefsData"));
  // The first path lies in the data folder but outside GameData/Data. The second begins with that
  // folder and climbs out through two .. parts to the same file, so comparing prefixes alone would
  // accept it. The third is cut off and does not parse.
  for (const std::string& journal :
       {engine::Json{{"records", {{{"path", outside}, {"text", "x"}}}}}.dump(),
        engine::Json{{"records", {{{"path", data.str() + "/GameData/Data/../../outside.json"}, {"text", "x"}}}}}.dump(),
        std::string("{\"records\": [")}) {
    SCOPED_TRACE(journal);
    data.write("GameData/PendingSave.json", journal);
    engine::ScopedLogCapture log;
    start();
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(data.read(record("PlayerPrefsData", "PlayerPrefsData")), before);
    // Each round expects its own text under this one name, so a newly rejected journal takes the
    // place of the previous one, unlike the numbered .corrupt copies.
    EXPECT_EQ(data.read("GameData/PendingSave.json.rejected"), journal);
    EXPECT_TRUE(log->contains("Save journal rejected"));
  }
}

TEST_F(ProgressResolver, AFifoInTheDataFolderIsSkippedWithAWarning) {
  start();
  // No level has the id Pipe, so no expected record is blocked. That is why start-up goes on here,
  // while a FIFO in place of C.json stops it.
  const fs::path fifo = data.path() / "GameData/Data/LevelProgressData/Pipe.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  engine::ScopedLogCapture log;
  auto manager = start();
  EXPECT_EQ(manager->ProgressStorage().QueryData<LevelProgressData>()->size(), 3u);
  EXPECT_TRUE(log->contains("LevelProgressData/Pipe.json: not a regular file or folder"));
}

TEST_F(ProgressResolver, StaleTemporaryFilesOfKilledWritersAreRemovedAtStart) {
  start();
  // A process id that no longer runs: a child that has exited.
  const pid_t gone = ::fork();
  // The child ends at once, and waitpid() below reaps it; until then its process id would still
  // exist.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  // The parent of the test process serves as another process that is still running.
  const std::string alive = std::to_string(::getppid());
  // The writer's temporary names are the target name, the process id, a dash, a number and .tmp.
  const std::string stale1 = data.write("GameData/Data/PlayerPrefsData/PlayerPrefsData.json." + dead + "-0.tmp", "{");
  // This one lies in GameData itself, so the clean-up has to look beyond the record folders.
  const std::string stale2 = data.write("GameData/PendingSave.json." + dead + "-12.tmp", "{");
  const std::string running = data.write("GameData/Data/LevelProgressData/A.json." + alive + "-3.tmp", "{");
  const std::string mine = data.write("GameData/Data/LevelProgressData/notes.tmp", "x");
  engine::ScopedLogCapture log;
  start();
  EXPECT_FALSE(fs::exists(stale1));
  EXPECT_FALSE(fs::exists(stale2));
  EXPECT_TRUE(fs::exists(running));  // its writer may still be at work
  EXPECT_TRUE(fs::exists(mine));     // not a name the writer uses
  EXPECT_TRUE(log->contains("Removed the stale temporary file " + stale1));
}

TEST_F(ProgressResolver, ALevelIdThatCannotNameAFileIsReportedNotWritten) {
  // Only the id is bad, not the asset's file name. Used as a record name in LevelProgressData, it
  // would lead one folder up to GameData/Data/escape.json.
  content.write("Resources/LevelAssets/L99_bad.json", data_test::levelAssetJson("../escape"));
  engine::ScopedLogCapture log;
  start();
  EXPECT_FALSE(std::filesystem::exists(data.path() / "GameData/Data/escape.json"));
  // Exactly one error is logged, and start() returns without throwing, so one bad level does not
  // keep the game from starting.
  EXPECT_EQ(log->lines(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
