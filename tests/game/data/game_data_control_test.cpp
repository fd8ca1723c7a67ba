// The game data service: start-up choice of the current level, advancing through the
// list with wrap-around, and the stage counters; every saved value checked on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <map>

#include "data_test_support.h"
#include "game/data/data_manager.h"
#include "game/data/game_data_control.h"
#include "game/data/record_json.h"
#include "engine/storage/atomic_write.h"

namespace {

using namespace game;

// Runs the game data service on temporary folders whose content holds levels A, B and C, and
// compares what its getters return with what it left on disk. A test may write saved records
// first, then calls launch(), which builds a new world, data manager and service over the same
// folders. playerOnDisk() and levelOnDisk() parse the files afresh, so a change kept only in
// memory is noticed. One test repeats an advance in child processes killed at successive write
// steps, and the last one sets up its own folders without levels.
class GameDataService : public data_test::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    addLevels({"A", "B", "C"});
  }
  // Starts the data manager and the service, as one launch of the game.
  GameDataControl& launch() {
    // The service was built on *manager, so it is destroyed before the old manager is replaced. A
    // reference from an earlier launch() dangles from here on, while the files stay, which makes a
    // second launch() a restart on the saved state.
    control.reset();
    // newWorld() replaces the fixture's world, so this statement has to come before the next one,
    // which takes the assets of that same new world.
    manager = std::make_unique<DataManager>(paths(), newWorld().assets());
    control = std::make_unique<GameDataControl>(*manager, world->assets());
    return *control;
  }
  // Replaces the whole file, so a key that is not passed is absent on disk. Tests call it before
  // launch() to have start-up load it.
  void writePlayer(const std::string& fields) {
    data.write(record("PlayerPrefsData", "PlayerPrefsData"), "{" + fields + "}");
  }
  // The player and level records as they are on disk now.
  std::shared_ptr<PlayerPrefsData> playerOnDisk() {
    auto path = data.str() + "/" + record("PlayerPrefsData", "PlayerPrefsData");
    return std::dynamic_pointer_cast<PlayerPrefsData>(
        parseRecords(*engine::TypeRegistry::global().find("PlayerPrefsData"), data.read(record("PlayerPrefsData", "PlayerPrefsData")), path).at(0));
  }
  std::shared_ptr<LevelProgressData> levelOnDisk(const std::string& id) {
    auto path = data.str() + "/" + record("LevelProgressData", id);
    return std::dynamic_pointer_cast<LevelProgressData>(
        parseRecords(*engine::TypeRegistry::global().find("LevelProgressData"), data.read(record("LevelProgressData", id)), path).at(0));
  }

  std::unique_ptr<DataManager> manager;
  std::unique_ptr<GameDataControl> control;
};

TEST_F(GameDataService, FirstLaunchStartsOnTheFirstLevelWithoutUnlockingIt) {
  GameDataControl& c = launch();
  EXPECT_EQ(c.GetCurrentLevelAsset()->Id(), "A");
  EXPECT_EQ(playerOnDisk()->firstLaunch, 0);
  // The default record names Level1, which is none of A, B and C. The service uses A for this run,
  // but the saved name stays until SetCurrentLevelAsset() below writes it.
  EXPECT_EQ(playerOnDisk()->currentLevel, "Level1");
  EXPECT_EQ(levelOnDisk("A")->levelAccessStatus, LevelAccessStatus::Locked);
  EXPECT_EQ(c.GetLevelAssetsData().size(), 3u);
  EXPECT_EQ(c.GetLevelsProgressData().size(), 3u);
  EXPECT_EQ(c.NumFailsInARow(), 0);
  c.SetCurrentLevelAsset(c.GetLevelAssetsData()[0]);
  EXPECT_EQ(levelOnDisk("A")->levelAccessStatus, LevelAccessStatus::Unlocked);
  EXPECT_EQ(playerOnDisk()->currentLevel, "A");
}

TEST_F(GameDataService, StartupPicksTheSavedLevelOrFallsBackToTheFirst) {
  struct Case {
    std::string player;
    std::string current;
    LevelAccessStatus firstStatus;
  };
  // A saved name that matches is taken, and one that matches nothing gives way to A; both leave A
  // locked. With a null name start-up also ends at A, but unlocks it.
  const Case cases[] = {
      {R"("currentLevel": "B", "firstLaunch": 0)", "B", LevelAccessStatus::Locked},
      {R"("currentLevel": "Removed", "firstLaunch": 0)", "A", LevelAccessStatus::Locked},
      {R"("currentLevel": "", "firstLaunch": 0)", "A", LevelAccessStatus::Unlocked},
      {R"("currentLevel": null, "firstLaunch": 1)", "A", LevelAccessStatus::Unlocked},
  };
  launch();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.player);
    writePlayer(k.player);
    // Rewritten for each row, because a row that unlocks A would otherwise pass that status on to
    // the next. With only an id in the file the status is Locked.
    data.write(record("LevelProgressData", "A"), R"({"id": "A"})");
    GameDataControl& c = launch();
    EXPECT_EQ(c.GetCurrentLevelAsset()->Id(), k.current);
    EXPECT_EQ(levelOnDisk("A")->levelAccessStatus, k.firstStatus);
  }
}

TEST_F(GameDataService, AdvancingWalksTheListAndWrapsAroundToTheFirst) {
  writePlayer(R"("currentLevel": "A", "firstLaunch": 0, "level_number": 4, "level_loop": 2)");
  GameDataControl& c = launch();

  c.MoveToNextLevelAsset();  // A -> B
  EXPECT_EQ(c.GetCurrentLevelAsset()->Id(), "B");
  EXPECT_TRUE(levelOnDisk("A")->completed);
  EXPECT_EQ(levelOnDisk("B")->levelAccessStatus, LevelAccessStatus::Unlocked);
  EXPECT_EQ(playerOnDisk()->currentLevel, "B");
  EXPECT_EQ(playerOnDisk()->level_number, 5);
  EXPECT_EQ(playerOnDisk()->level_loop, 2);

  c.MoveToNextLevelAsset();  // B -> C
  // Three advances take level_number from 4 to 7, while level_loop goes from 2 to 3 only on this
  // wrap.
  c.MoveToNextLevelAsset();  // C -> A: the list starts again
  EXPECT_EQ(c.GetCurrentLevelAsset()->Id(), "A");
  EXPECT_TRUE(levelOnDisk("C")->completed);
  EXPECT_EQ(levelOnDisk("A")->levelAccessStatus, LevelAccessStatus::Unlocked);
  EXPECT_EQ(playerOnDisk()->level_number, 7);
  EXPECT_EQ(playerOnDisk()->level_loop, 3);
  EXPECT_EQ(playerOnDisk()->currentLevel, "A");

  // The next launch continues where the player left off.
  EXPECT_EQ(launch().GetCurrentLevelAsset()->Id(), "A");
  EXPECT_EQ(control->GetPlayerPrefsData()->level_loop, 3);
}

TEST_F(GameDataService, CountersStopAtTheLargestValueInsteadOfOverflowing) {
  // The counters start at the largest 32-bit signed value, where one more step would overflow. C
  // is the last level, so a single advance is enough to wrap.
  writePlayer(R"("currentLevel": "C", "firstLaunch": 0, "level_number": 2147483647, "level_loop": 2147483647,
                 "level_count": 2147483647, "stage_count": 2147483647)");
  GameDataControl& c = launch();
  c.IncrementLevelCount();
  c.IncrementStageCount();
  c.MoveToNextLevelAsset();  // C -> A: both level_number and level_loop grow
  const auto player = playerOnDisk();
  EXPECT_EQ(player->level_count, 2147483647);
  EXPECT_EQ(player->stage_count, 2147483647);
  EXPECT_EQ(player->level_number, 2147483647);
  EXPECT_EQ(player->level_loop, 2147483647);
  EXPECT_EQ(player->currentLevel, "A");
}

// One launch in a child process that advances from the saved level and is killed
// with SIGKILL at the `killAt`-th step of the writes (0: never). Returns true when the
// child was killed before it finished.
bool advanceInAChildKilledAt(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir, int killAt) {
  // Static, so that the hook can use them without a capture. After fork() the child counts in its
  // own copy, and the parent's values do not change.
  static int steps = 0, stopAt = 0;
  const pid_t child = ::fork();
  if (child == 0) {
    auto world = std::make_unique<engine::World>([&] {
      engine::WorldSettings s;
      s.contentDir = contentDir;
      s.dataDir = dataDir;
      return s;
    }());
    DataManager manager(DataPaths::desktop(contentDir, dataDir), world->assets());
    GameDataControl control(manager, world->assets());
    // Counting begins after the manager and service have started, so step 1 belongs to the advance
    // and not to start-up. The hook increments before it compares, which is why 0 never matches.
    steps = 0;
    stopAt = killAt;
    engine::setWriteStepHook([](const std::filesystem::path&, engine::WriteStep) {
      // SIGKILL cannot be handled and runs no destructors, so the disk keeps exactly what had been
      // written up to this step.
      if (++steps == stopAt) ::raise(SIGKILL);
    });
    // The child then leaves through _exit(), which skips exit handlers and does not flush stdio
    // buffers copied from the parent.
    control.MoveToNextLevelAsset();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Only SIGKILL counts as the planned end. Another signal or a non-zero exit code is reported as
  // a failure, and the false result ends the caller's loop.
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return false;
}

TEST_F(GameDataService, AKillAtAnyPointOfALevelAdvanceLeavesTheOldStateOrTheNew) {
  writePlayer(R"("currentLevel": "B", "firstLaunch": 0, "level_number": 5, "level_loop": 2)");
  data.write(record("LevelProgressData", "B"), R"({"id": "B", "levelAccessStatus": 1})");
  launch();
  control.reset();
  manager.reset();
  // The saved state before the advance, file by file.
  std::map<std::string, std::string> before;
  for (const auto& file : data.files()) before[file] = data.read(file);

  int oldStates = 0, newStates = 0;
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE("killed at write step " + std::to_string(killAt));
    // Puts the old text back, so that every round advances from B with level_number 5.
    for (const auto& [file, text] : before) data.write(file, text);
    const bool killed = advanceInAChildKilledAt(content.path(), data.path(), killAt);
    GameDataControl& c = launch();  // the next start
    const auto player = c.GetPlayerPrefsData();
    // The current level decides which state the other values must match. A mixture, such as
    // level_number 6 with B not completed, fails.
    const bool advanced = c.GetCurrentLevelAsset()->Id() == "C";
    EXPECT_EQ(player->level_number, advanced ? 6 : 5);
    EXPECT_EQ(player->level_loop, 2);
    EXPECT_EQ(player->currentLevel, advanced ? "C" : "B");
    EXPECT_EQ(levelOnDisk("B")->completed, advanced);
    EXPECT_EQ(levelOnDisk("C")->levelAccessStatus, advanced ? LevelAccessStatus::Unlocked : LevelAccessStatus::Locked);
    // A killed child can leave a temporary file or a journal behind; the start above must have
    // cleared both.
    for (const auto& file : data.files()) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
    EXPECT_FALSE(data.exists("GameData/PendingSave.json"));
    (advanced ? newStates : oldStates) += 1;
    control.reset();
    manager.reset();
    // The first child that outlives its kill step has finished the advance, so there are no
    // further steps to try.
    if (!killed) break;
    ASSERT_LT(killAt, 100) << "the advance never finished";
  }
  // Killed before the journal was whole: the old state; after: the new one.
  EXPECT_GE(oldStates, 2);
  // The last round, which is not killed, is counted here as well.
  EXPECT_GE(newStates, 4);
}

TEST_F(GameDataService, StageCountersAndProgress) {
  GameDataControl& c = launch();
  struct Case {
    int total, done, progress;
  };
  // Progress is a whole percentage rounded down: 1 of 3 gives 33, and 3 of 7 (42.86) gives 42. A
  // total of 0 gives 0 even with 2 stages done, so there is no division by zero.
  for (const Case k : {Case{3, 1, 33}, Case{0, 0, 0}, Case{0, 2, 0}, Case{4, 4, 100}, Case{7, 3, 42}}) {
    // Takes the stage index back to 0; otherwise the steps of one row would add to those of the
    // next.
    c.ResetStagesData();
    c.SetCurrentLevelNumStages(k.total);
    for (int i = 0; i < k.done; ++i) c.IncrementStageIndex();
    EXPECT_EQ(c.GetCurrentLevelStageProgress(), k.progress) << k.done << "/" << k.total;
  }
  // The last row moved the stage index three times after its reset, yet the count is 2 after these
  // two calls: index and count are separate.
  c.IncrementStageCount();
  c.IncrementStageCount();
  EXPECT_EQ(c.GetStageCount(), 2);
  EXPECT_EQ(playerOnDisk()->stage_count, 2);
  c.IncrementLevelCount();
  EXPECT_EQ(playerOnDisk()->level_count, 1);
  c.ResetStagesData();
  EXPECT_EQ(playerOnDisk()->stage_count, 0);
  EXPECT_EQ(c.GetCurrentLevelStageIndex(), 0);
  c.SetCurrentStageName("ActorPullLever");
  EXPECT_EQ(c.GetCurrentStageName(), "ActorPullLever");
  c.NumFailsInARow(2);
  EXPECT_EQ(c.NumFailsInARow(), 2);
}

TEST_F(GameDataService, LooksUpRecordsByAssetId) {
  // Has to come before launch(), whose new world loads the assets. File name, id and display name
  // differ, so a match on x can only come from the id.
  addAchievement("X1", "x", "Ex");
  GameDataControl& c = launch();
  ASSERT_EQ(c.GetAchievementsData().size(), 1u);
  auto achievement = c.GetAchievementProgressData(*c.GetAchievementsData()[0]);
  ASSERT_TRUE(achievement);
  EXPECT_EQ(achievement->id, "x");
  EXPECT_EQ(c.GetLevelProgressData(*c.GetLevelAssetsData()[2])->id, "C");
  AchievementData unknown;
  unknown.id = "nope";
  EXPECT_EQ(c.GetAchievementProgressData(unknown), nullptr);
}

// A plain TEST, because the fixture's SetUp() would add three levels.
TEST(GameDataServiceStartup, AnEmptyLevelListFailsWithAClearMessage) {
  data_test::TempFolder content, data;
  game::registerDataTypes();
  content.write("StreamingAssets/Data/IndexedData.json", data_test::kEmptyIndex);
  engine::WorldSettings settings;
  settings.contentDir = content.path();
  engine::World world(settings);
  DataManager manager(DataPaths::desktop(content.path(), data.path()), world.assets());
  try {
    // The manager is built outside the try block, so the expected exception can only come from
    // this constructor.
    GameDataControl control(manager, world.assets());
    FAIL() << "expected start-up to fail";
  } catch (const std::runtime_error& ex) {
    EXPECT_NE(std::string(ex.what()).find("the level list is empty"), std::string::npos) << ex.what();
  }
}

}  // namespace
