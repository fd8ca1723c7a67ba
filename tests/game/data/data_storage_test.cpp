// One data store on real folders: indexing, loading by class folder, and the errors
// that skip a folder or a file while the rest still loads.
#include <gtest/gtest.h>

#include "data_test_support.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "game/data/achievement_progress_data.h"
#include "game/data/data_storage.h"
#include "game/data/level_progress_data.h"
#include "game/data/player_prefs_data.h"

namespace {

using data_test::TempFolder;
using namespace game;

// A store at "<temp>/GameData/" built like the read-write one.
class Store : public ::testing::Test {
 protected:
  void SetUp() override { registerDataTypes(); }
  // Ends in a slash while the relative paths of the index begin with one, so full paths contain a
  // double slash, as in "GameData//Data/".
  std::string base() const { return root.str() + "/GameData/"; }
  // Paths start below the store's "Data" folder, where the first folder name selects the record
  // class.
  void put(const std::string& relative, const std::string& text) { root.write("GameData/Data/" + relative, text); }
  // Builds the three objects anew over whatever is on disk. A further call destroys the previous
  // ones, so a reference returned earlier must not be used after it.
  DataStorage& storage(StorageType type = StorageType::ReadAndWrite) {
    io = std::make_unique<DataIO>(base(), base() + "Data/IndexedData.json", "GameData");
    serializer = std::make_unique<DataSerializer>(base() + "Data/IndexedData.json");
    store = std::make_unique<DataStorage>(*io, *serializer, type);
    return *store;
  }

  // Declared first and so destroyed last: the folder is there until the store and its two helpers
  // are gone. The store comes last in the list and goes before the objects it was built from.
  TempFolder root;
  std::unique_ptr<DataIO> io;
  std::unique_ptr<DataSerializer> serializer;
  std::unique_ptr<DataStorage> store;
};

TEST_F(Store, LoadsOneListPerClassFolderIncludingSubFolders) {
  put("PlayerPrefsData/PlayerPrefsData.json", R"({"currency": 3})");
  put("LevelProgressData/A.json", R"({"id": "A"})");
  put("LevelProgressData/B.json", R"({"id": "B", "levelAccessStatus": 1})");
  put("LevelProgressData/Old/C.json", R"({"id": "C", "completed": true})");
  put("LevelProgressData/notes.txt", "not a record");
  DataStorage& s = storage();
  // With true, the index is written from the folder's present contents before anything is loaded,
  // which is why the tests need to put only records on disk. 0 means success.
  ASSERT_EQ(s.InitStorage(true), 0);

  auto players = s.QueryData<PlayerPrefsData>();
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), 1u);
  EXPECT_EQ((*players)[0]->currency, 3);
  EXPECT_EQ((*players)[0]->serializedName, "PlayerPrefsData");
  // The full path is the base followed by the index's relative path.
  EXPECT_EQ((*players)[0]->serializedPath, base() + "/Data/PlayerPrefsData/PlayerPrefsData.json");

  auto levels = s.QueryData<LevelProgressData>();
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->size(), 3u);
  // Records come in the order of the index: a folder's own files sorted by name, then its
  // sub-folders. This puts Old/C.json last, and notes.txt gives no record.
  EXPECT_EQ((*levels)[0]->id, "A");
  EXPECT_EQ((*levels)[1]->levelAccessStatus, LevelAccessStatus::Unlocked);
  EXPECT_EQ((*levels)[2]->id, "C");
  // A class without a folder has no list at all, which differs from having an empty one.
  EXPECT_FALSE(s.QueryData<AchievementProgressData>().has_value());
  EXPECT_EQ(s.Storage().size(), 2u);
}

TEST_F(Store, IndexIsFourSpacedSortedAndRelativeToTheStoreEvenWhenItsPathNamesTheRoot) {
  // The temp folder is itself below a folder called "GameData": relative paths must
  // still start at the store's own "Data" folder.
  TempFolder outer;
  // "GameData" occurs twice in this path. Cutting at the first occurrence would give entries such
  // as "/x/GameData/Data/LevelProgressData/A.json".
  const std::string storeBase = outer.str() + "/GameData/x/GameData/";
  // B is written before A, so the sorted result cannot simply be the order of creation.
  outer.write("GameData/x/GameData/Data/LevelProgressData/B.json", "{}");
  outer.write("GameData/x/GameData/Data/LevelProgressData/A.json", "{}");
  outer.write("GameData/x/GameData/Data/LevelProgressData/Sub/C.json", "{}");
  // This file only makes the folder exist. It is not listed, so the folder is indexed with an
  // empty file list.
  outer.write("GameData/x/GameData/Data/AchievementProgressData/.keep", "");
  DataIO dataIO(storeBase, storeBase + "Data/IndexedData.json", "GameData");
  dataIO.WriteIndex();
  const std::string first = TempFolder::readFile(storeBase + "Data/IndexedData.json");
  EXPECT_EQ(first,
            "{\n"
            "    \"Name\": \"Data\",\n"
            "    \"files\": [],\n"
            "    \"children\": [\n"
            "        {\n"
            "            \"Name\": \"AchievementProgressData\",\n"
            "            \"files\": [],\n"
            "            \"children\": []\n"
            "        },\n"
            "        {\n"
            "            \"Name\": \"LevelProgressData\",\n"
            "            \"files\": [\n"
            "                \"/Data/LevelProgressData/A.json\",\n"
            "                \"/Data/LevelProgressData/B.json\"\n"
            "            ],\n"
            "            \"children\": [\n"
            "                {\n"
            "                    \"Name\": \"Sub\",\n"
            "                    \"files\": [\n"
            "                        \"/Data/LevelProgressData/Sub/C.json\"\n"
            "                    ],\n"
            "                    \"children\": []\n"
            "                }\n"
            "            ]\n"
            "        }\n"
            "    ]\n"
            "}");
  // Indexed again, the index lists itself among the files of "Data" (it is never loaded).
  dataIO.WriteIndex();
  EXPECT_NE(TempFolder::readFile(storeBase + "Data/IndexedData.json")
                .find("\"files\": [\n        \"/Data/IndexedData.json\"\n    ]"),
            std::string::npos);
}

TEST_F(Store, ArrayFileGivesOneRecordPerElementWithTheSamePath) {
  put("LevelProgressData/Pair.json", R"([{"id": "A"}, {"id": "B"}])");
  DataStorage& s = storage();
  ASSERT_EQ(s.InitStorage(true), 0);
  auto levels = *s.QueryData<LevelProgressData>();
  ASSERT_EQ(levels.size(), 2u);
  // Records of one array share a path, so the path alone cannot tell which element a record
  // belongs to when it is saved.
  EXPECT_EQ(levels[0]->serializedPath, levels[1]->serializedPath);
  EXPECT_EQ(levels[1]->id, "B");
}

TEST_F(Store, SavingARecordOfAnArrayFileReplacesOnlyItsElement) {
  // Runs once for the first and once for the last element, so a mix-up of positions at either end
  // shows. Each pass puts the original file back first.
  for (const size_t saved : {size_t{0}, size_t{2}}) {
    put("LevelProgressData/Trio.json", R"([{"id": "A"}, {"id": "B"}, {"id": "C"}])");
    DataStorage& s = storage();
    ASSERT_EQ(s.InitStorage(true), 0);
    auto levels = *s.QueryData<LevelProgressData>();
    ASSERT_EQ(levels.size(), 3u);
    levels[saved]->completed = true;
    levels[saved]->Save();
    levels[1]->levelAccessStatus = LevelAccessStatus::Unlocked;  // a second record of the same file
    // This save has to build on the file as the previous save left it, or the completed flag just
    // written would be lost. In the first pass A ends up completed, B unlocked and C untouched.
    levels[1]->Save();
    // Clearing before the reload makes sure that the values compared below come from disk and not
    // from the records edited above.
    s.Clear();
    ASSERT_EQ(s.InitStorage(true), 0);
    auto reloaded = *s.QueryData<LevelProgressData>();
    ASSERT_EQ(reloaded.size(), 3u) << "saved element " << saved;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(reloaded[i]->id, std::string(1, static_cast<char>('A' + i)));
      EXPECT_EQ(reloaded[i]->completed, i == saved);
    }
    EXPECT_EQ(reloaded[1]->levelAccessStatus, LevelAccessStatus::Unlocked);
  }
}

TEST_F(Store, ARecordWhoseArrayElementIsGoneIsNotSavedOverTheFile) {
  put("LevelProgressData/Pair.json", R"([{"id": "A"}, {"id": "B"}])");
  DataStorage& s = storage();
  ASSERT_EQ(s.InitStorage(true), 0);
  auto second = s.QueryData<LevelProgressData>()->at(1);
  // Shortens the file behind the loaded record's back: the record was element 1, and now only
  // element 0 exists.
  put("LevelProgressData/Pair.json", R"([{"id": "A"}])");
  // Saving throws instead of appending the record or replacing another one, and the file keeps
  // exactly the text put there.
  EXPECT_THROW(second->Save(), engine::ContentError);
  EXPECT_EQ(TempFolder::readFile(base() + "Data/LevelProgressData/Pair.json"), R"([{"id": "A"}])");
}

TEST_F(Store, ASecondInitWithoutClearListsEachRecordOnce) {
  put("PlayerPrefsData/PlayerPrefsData.json", R"({"currency": 3})");
  put("LevelProgressData/Pair.json", R"([{"id": "A"}, {"id": "B"}])");
  DataStorage& s = storage();
  ASSERT_EQ(s.InitStorage(true), 0);
  // No Clear ran in between, so a second pass that merely appended would double the lists to 2 and
  // 4.
  ASSERT_EQ(s.InitStorage(false), 0);
  EXPECT_EQ(s.QueryData<PlayerPrefsData>()->size(), 1u);
  EXPECT_EQ(s.QueryData<LevelProgressData>()->size(), 2u);
  // Counts files, not records: the array file is one entry here although it gave two records
  // above.
  EXPECT_EQ(io->Files("LevelProgressData")->size(), 1u);
  EXPECT_EQ(serializer->GameDataTypes.size(), 2u);
}

TEST_F(Store, FolderOfNoRecordClassIsLoggedAndSkipped) {
  put("LevelProgressData/A.json", R"({"id": "A"})");
  put("Bogus/X.json", "{}");
  put("Component/Y.json", "{}");  // a registered class, but not a record class
  engine::ScopedLogCapture log;
  DataStorage& s = storage();
  ASSERT_EQ(s.InitStorage(true), 0);
  EXPECT_EQ(s.QueryData<LevelProgressData>()->size(), 1u);
  // Matches the message letter by letter, spelling included, so rewording it means changing these
  // two lines as well.
  EXPECT_TRUE(log->contains("Failed to read folder 'Bogus'. Current name dosn't reflected in DataModel"));
  EXPECT_TRUE(log->contains("Failed to read folder 'Component'. Current name dosn't reflected in DataModel"));
}

TEST_F(Store, UnreadableFileIsLoggedAndTheOthersStillLoad) {
  put("LevelProgressData/A.json", R"({"id": "A"})");
  // Cut off in the middle of the object, so parsing fails. It sits between A and C in index order,
  // so C being loaded shows that the loop goes on after an error.
  put("LevelProgressData/Broken.json", R"({"id": "B", )");
  put("LevelProgressData/C.json", R"({"id": "C"})");
  engine::ScopedLogCapture log;
  DataStorage& s = storage();
  ASSERT_EQ(s.InitStorage(true), 0);
  EXPECT_EQ(s.QueryData<LevelProgressData>()->size(), 2u);
  const std::string prefix = "Cannot serialize LevelProgressData : " + base() + "/Data/LevelProgressData/Broken.json ";
  auto lines = log->lines(engine::LogLevel::Error);
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 matches only at the very start, which makes this a starts-with test.
  // What follows the path in the message is left open.
  EXPECT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
}

TEST_F(Store, IndexEntriesLeavingTheStoreAreNotRead) {
  // Lies one level above the store's base, exactly where the base followed by "/../secret.json"
  // leads. It is a well-formed record, so it would load if it were read.
  root.write("secret.json", R"({"id": "outside"})");
  put("LevelProgressData/A.json", R"({"id": "A"})");
  root.write("GameData/Data/IndexedData.json",
             R"({"Name": "Data", "files": [], "children": [{"Name": "LevelProgressData", "files": ["/Data/LevelProgressData/A.json", "/../secret.json"], "children": []}]})");
  engine::ScopedLogCapture log;
  DataStorage& s = storage();
  // False keeps the hand-written index. Indexing again would replace it and drop the entry that
  // this test is about. The refused entry costs one logged error, and A still loads.
  ASSERT_EQ(s.InitStorage(false), 0);
  EXPECT_EQ(s.QueryData<LevelProgressData>()->size(), 1u);
  EXPECT_EQ(log->lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(Store, MissingReadWriteBaseReturnsOneAndLoadsNothing) {
  DataStorage& s = storage();
  // Nothing was put, so the base folder does not exist. This is reported by the return value and
  // not by an exception, and no file is created along the way.
  EXPECT_EQ(s.InitStorage(true), 1);
  EXPECT_TRUE(s.Storage().empty());
  EXPECT_TRUE(root.files().empty());
}

TEST_F(Store, MissingOrMalformedIndexFailsNamingTheFile) {
  root.write("GameData/Data/LevelProgressData/A.json", "{}");
  DataStorage& readOnly = storage(StorageType::ReadOnly);
  try {
    readOnly.InitStorage(true);  // a read-only store is never re-indexed
    FAIL() << "expected an error";
  } catch (const std::exception& ex) {
    EXPECT_NE(std::string(ex.what()).find("IndexedData.json"), std::string::npos) << ex.what();
  }
  // Shows that the request to index was ignored for this store type: no index file has appeared.
  EXPECT_FALSE(root.exists("GameData/Data/IndexedData.json"));

  // Three kinds of damage: text that breaks off, a file list that is a string, and a root that is
  // an array instead of an object.
  const std::string bad[] = {R"({"Name": "Data", "files": [)", R"({"Name": "Data", "files": "x"})", "[]"};
  for (const auto& text : bad) {
    root.write("GameData/Data/IndexedData.json", text);
    EXPECT_ANY_THROW(storage(StorageType::ReadOnly).InitStorage(false)) << text;
  }
  // Well-formed but nested 200 folders deep: refused instead of walked.
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += R"({"Name": "D", "children": [)";
  // The innermost folder is an empty object, and the loop after it closes as many levels as were
  // opened. The text is therefore valid JSON, and only its depth can be the reason for the
  // refusal.
  deep += "{}";
  for (int i = 0; i < 200; ++i) deep += "]}";
  root.write("GameData/Data/IndexedData.json", deep);
  try {
    storage(StorageType::ReadOnly).InitStorage(false);
    FAIL() << "expected an error";
  } catch (const std::exception& ex) {
    EXPECT_NE(std::string(ex.what()).find("nested too deeply"), std::string::npos) << ex.what();
  }
}

TEST_F(Store, ClearEmptiesAndASecondInitRebuildsWhileHeldRecordsStillSave) {
  put("LevelProgressData/A.json", R"({"id": "A"})");
  DataStorage& s = storage();
  ASSERT_EQ(s.InitStorage(true), 0);
  // Keeps its own hold on the record, which therefore lives on when the store drops its lists.
  auto held = s.QueryData<LevelProgressData>()->at(0);
  s.Clear();
  EXPECT_TRUE(s.Storage().empty());
  // Clear also reaches the two helpers. Entries left in either of them would still be there when
  // the next init fills them again.
  EXPECT_TRUE(io->storage.empty());
  EXPECT_TRUE(serializer->GameDataTypes.empty());
  held->completed = true;
  // Works after the store has forgotten the record, as the record carries the path it was loaded
  // from.
  held->Save();
  ASSERT_EQ(s.InitStorage(true), 0);
  auto reloaded = s.QueryData<LevelProgressData>()->at(0);
  // A new object with the saved state: the reload builds its records from the file, so later
  // changes to the held one would not show in it.
  EXPECT_NE(reloaded, held);
  EXPECT_TRUE(reloaded->completed);
}

}  // namespace
