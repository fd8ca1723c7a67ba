// The record file format: exact bytes of a saved record, the array rule, unknown and
// missing keys, and saves that never leave a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "data_test_support.h"
#include "engine/core/log.h"
#include "game/data/level_progress_data.h"
#include "game/data/player_prefs_data.h"
#include "game/data/record_json.h"

namespace {

using data_test::TempFolder;
using game::LevelProgressData;
using game::PlayerPrefsData;

// Each test registers the data types before it runs, because typeOf looks them up in the global
// registry. registerDataTypes is therefore called again for each test in the same process and has
// to tolerate that. Records are saved into folder, which each test gets as its own member.
class RecordFormat : public ::testing::Test {
 protected:
  void SetUp() override { game::registerDataTypes(); }
  // Dereferences the lookup at once, so the name must be a registered one.
  static const engine::TypeInfo& typeOf(const char* name) { return *engine::TypeRegistry::global().find(name); }
  TempFolder folder;
};

TEST_F(RecordFormat, SaveWritesOwnFieldsInOrderThenBaseFieldsWithTwoSpacesAndALineEnd) {
  PlayerPrefsData player;
  player.currentLevel = "Temple";
  player.firstLaunch = 0;
  player.currency = 150;
  player.level_number = 7;
  player.serializedName = "PlayerPrefsData";
  player.serializedPath = (folder.path() / "PlayerPrefsData.json").string();
  int saved = 0;
  // The address of the counter serves as the subscriber's key. The count of 1 below shows that one
  // save raises the event once, not once per field or per write.
  player.SaveDataEvent.subscribe(&saved, [&saved] { ++saved; });
  player.Save();
  EXPECT_EQ(saved, 1);
  // The plain constructor leaves vibration and sound at 0, and they are still written: a field is
  // not dropped for holding zero. The path goes into the expected text as it is, so this
  // comparison relies on a folder path without characters that JSON escapes.
  EXPECT_EQ(folder.read("PlayerPrefsData.json"),
            "{\n"
            "  \"currentLevel\": \"Temple\",\n"
            "  \"firstLaunch\": 0,\n"
            "  \"vibration\": 0,\n"
            "  \"sound\": 0,\n"
            "  \"tutorialPassed\": 0,\n"
            "  \"currency\": 150,\n"
            "  \"level_number\": 7,\n"
            "  \"level_loop\": 0,\n"
            "  \"level_count\": 0,\n"
            "  \"stage_count\": 0,\n"
            "  \"serializedName\": \"PlayerPrefsData\",\n"
            "  \"serializedPath\": \"" + *player.serializedPath + "\"\n"
            "}\n");
}

TEST_F(RecordFormat, EnumsAreIntegersAndAbsentTextsNull) {
  LevelProgressData level;
  level.levelAccessStatus = game::LevelAccessStatus::Unlocked;
  // Unlocked appears as the number 1 and completed as a JSON boolean, while the flags of
  // PlayerPrefsData are integers and appear as 0 or 1.
  EXPECT_EQ(game::recordText(level),
            "{\n  \"id\": null,\n  \"levelAccessStatus\": 1,\n  \"completed\": false,\n"
            "  \"serializedName\": null,\n  \"serializedPath\": null\n}\n");
  EXPECT_THROW(level.Save(), std::runtime_error);  // no file to go back to
}

TEST_F(RecordFormat, ToStringNamesClassNameAndPath) {
  LevelProgressData level;
  level.serializedName = "Temple";
  level.serializedPath = "/x/Temple.json";
  EXPECT_EQ(level.ToString(), "Base Type: LevelProgressData\nName: Temple\nPath: /x/Temple.json\n");
}

TEST_F(RecordFormat, ArrayRuleDecidesBetweenOneRecordAndAList) {
  struct Case {
    const char* text;
    // Zero is a valid outcome, as "[]" is an empty list, so rejection needs a value of its own.
    int records;  // -1: the text is rejected
  };
  const Case cases[] = {
      {R"({"id": "A", "completed": true})", 1},
      {R"([{"id": "A"}, {"id": "B"}])", 2},
      {"\n  [ {\"id\": \"A\"} ]", 1},
      {R"({"id": "A", "later": [1, 2, [3]]})", 1},  // "{" first: one object, array inside
      {"[]", 0},
      {"[1, 2]", -1},
      {R"("just text")", -1},  // no "{" at all: one object, which it is not
      {"", -1},
      {R"({"id": "A")", -1},
      {R"({"id": 5})", -1},  // a text field holding a number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = "/store/Data/LevelProgressData/A.json";
    if (c.records < 0) {
      EXPECT_ANY_THROW(game::parseRecords(typeOf("LevelProgressData"), c.text, path));
      continue;
    }
    auto records = game::parseRecords(typeOf("LevelProgressData"), c.text, path);
    ASSERT_EQ(static_cast<int>(records.size()), c.records);
    // The path is given to each record of the file, whether it came from a lone object or from an
    // array.
    for (const auto& r : records) EXPECT_EQ(r->serializedPath, path);
    // Only a lone object is given a name, here "A". The case "[ {"id": "A"} ]" also yields one
    // record but is an array, so counting records is not enough to tell them apart.
    if (c.records == 1 && !game::isArrayText(c.text)) {
      EXPECT_EQ(records[0]->serializedName, "A");
    }
  }
}

TEST_F(RecordFormat, ArrayElementsKeepTheConstructorNameAndLogThePath) {
  // The capture has to exist before the parse, or the lines written during it would be missed.
  engine::ScopedLogCapture log;
  auto records = game::parseRecords(typeOf("LevelProgressData"), R"([{"id": "A"}, {"id": "B", "completed": true}])",
                                    "/s/Data/LevelProgressData/Pair.json");
  ASSERT_EQ(records.size(), 2u);
  // Casting to a reference throws if the registry made a record of another type, so the test fails
  // here instead of reading wrong fields.
  auto& b = dynamic_cast<LevelProgressData&>(*records[1]);
  EXPECT_EQ(b.id, "B");
  EXPECT_TRUE(b.completed);
  EXPECT_FALSE(records[0]->serializedName.has_value());
  // The path is logged once per record, so two elements of one file give two mentions.
  EXPECT_EQ(log->count("/s/Data/LevelProgressData/Pair.json"), 2u);
}

TEST_F(RecordFormat, UnknownKeysAreIgnoredAndMissingKeysKeepTheConstructorValue) {
  // The unknown key holds an object with an array inside and stands between two known keys. The
  // reader must skip the whole nested value, or "sound" after it would be lost.
  auto records = game::parseRecords(typeOf("PlayerPrefsData"), R"({"currency": 7, "skin": {"hat": [1]}, "sound": 1})",
                                    "/s/PlayerPrefsData.json");
  auto& player = dynamic_cast<PlayerPrefsData&>(*records.at(0));
  EXPECT_EQ(player.currency, 7);
  EXPECT_EQ(player.sound, 1);
  EXPECT_EQ(player.firstLaunch, 1);  // constructor value
  EXPECT_EQ(player.level_loop, 0);
  EXPECT_FALSE(player.currentLevel.has_value());
}

TEST_F(RecordFormat, SavedRecordLoadsBackWithTheSameValues) {
  auto original = PlayerPrefsData::DefaultRecord();
  // The quotes must be escaped on writing, and the non-ASCII letter must survive both directions.
  original->currentLevel = "Noir \"Night\" ü";
  original->tutorialPassed = 1;
  original->stage_count = 4;
  original->serializedName = "P";
  original->serializedPath = (folder.path() / "P.json").string();
  original->Save();
  auto loaded = game::parseRecords(typeOf("PlayerPrefsData"), folder.read("P.json"), *original->serializedPath);
  // Comparing the two texts covers the written fields at once, but a field the writer left out
  // would be absent from both. The checks on single fields below close that gap.
  EXPECT_EQ(game::recordText(*loaded.at(0)), game::recordText(*original));
  auto& back = dynamic_cast<PlayerPrefsData&>(*loaded[0]);
  EXPECT_EQ(back.currentLevel, original->currentLevel);
  EXPECT_EQ(back.tutorialPassed, 1);
  EXPECT_EQ(back.stage_count, 4);
  // The test never sets vibration: the 1 comes from DefaultRecord. A plainly constructed record
  // has 0, so the value must have travelled through the file.
  EXPECT_EQ(back.vibration, 1);
}

// Keeps writes beyond `bytes` failing (as on a full disk) for the scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The old limit is read first, since the destructor needs it to put things back.
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with an error
    // that the code under test can report, so this must come before the limit is lowered.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit changes. The hard limit stays, so the destructor may raise the soft one
    // again without special rights.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler, so no write can meet the low limit while the
    // signal is deadly again.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST_F(RecordFormat, AFailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
  const std::string old = "{\n  \"currency\": 5\n}\n";
  const std::string path = folder.write("PlayerPrefsData.json", old);
  auto player = PlayerPrefsData::DefaultRecord();
  player->serializedPath = path;
  {
    // The limit holds for the whole process, so its scope covers just the save. The old text has
    // 20 bytes, well under 64, which means the new record alone can hit the limit.
    FileSizeLimit limit(64);  // the old file fits, the new record (about 300 bytes) does not
    EXPECT_THROW(player->Save(), std::system_error);
  }
  EXPECT_EQ(folder.read("PlayerPrefsData.json"), old);
  // A temporary file left by the failed save would show up here as a second name.
  EXPECT_EQ(folder.files(), std::vector<std::string>{"PlayerPrefsData.json"});
  player->Save();  // and with room it goes through
  EXPECT_EQ(folder.read("PlayerPrefsData.json"), game::recordText(*player));
  EXPECT_EQ(folder.files(), std::vector<std::string>{"PlayerPrefsData.json"});
}

}  // namespace
