// Data store costs: loading a store of 1,000 record files (with and without writing a
// fresh index first), and one crash-safe record save (temporary file, flush, rename).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/data/data_storage.h"
#include "game/data/data_types.h"
#include "game/data/level_progress_data.h"
#include "game/data/player_prefs_data.h"

namespace {

namespace fs = std::filesystem;

// "<temp>/GameData/Data/LevelProgressData/L0000.json" ... plus one player record.
class StoreOnDisk {
 public:
  // The order matters: old files are removed, the records are written, and the index comes last,
  // when there are records for it to cover. That gives the run without reindexing an index to
  // start from.
  explicit StoreOnDisk(int levels) {
    game::registerDataTypes();
    // The process id keeps simultaneous runs apart, but every store in one process shares the
    // folder. Two must not be alive at once, or the second would wipe the first one's files.
    root_ = fs::temp_directory_path() / ("marionette-bench-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    const fs::path data = root_ / "GameData" / "Data";
    fs::create_directories(data / "LevelProgressData");
    fs::create_directories(data / "PlayerPrefsData");
    for (int i = 0; i < levels; ++i) {
      char name[32];
      // Four digits with leading zeros: 0 gives "L0000" and 999 gives "L0999". The same text
      // serves as file name and "id".
      std::snprintf(name, sizeof name, "L%04d", i);
      std::ofstream(data / "LevelProgressData" / (std::string(name) + ".json"))
          << "{\n  \"id\": \"" << name << "\",\n  \"levelAccessStatus\": " << (i % 2)
          << ",\n  \"completed\": false,\n  \"serializedName\": null,\n  \"serializedPath\": null\n}\n";
    }
    std::ofstream(data / "PlayerPrefsData" / "PlayerPrefsData.json") << "{\"currentLevel\": \"L0000\"}\n";
    // The closing slash is needed because the index path is made by plain string joining.
    base_ = root_.string() + "/GameData/";
    io_ = std::make_unique<game::DataIO>(base_, base_ + "Data/IndexedData.json", "GameData");
    serializer_ = std::make_unique<game::DataSerializer>(base_ + "Data/IndexedData.json");
    storage_ = std::make_unique<game::DataStorage>(*io_, *serializer_, game::StorageType::ReadAndWrite);
    io_->WriteIndex();
  }
  // The folder is deleted while the storage objects still exist, since members are destroyed after
  // this body.
  ~StoreOnDisk() { fs::remove_all(root_); }
  game::DataStorage& storage() { return *storage_; }
  std::string base() const { return base_; }

 private:
  fs::path root_;
  std::string base_;
  std::unique_ptr<game::DataIO> io_;
  std::unique_ptr<game::DataSerializer> serializer_;
  // Declared last and so destroyed first, before the io_ and serializer_ it was built from.
  std::unique_ptr<game::DataStorage> storage_;
};

void BM_LoadStoreOf1000Records(benchmark::State& state) {
  StoreOnDisk store(1000);
  const bool indexing = state.range(0) != 0;
  size_t records = 0;
  for (auto _ : state) {
    // Empties the store so that each iteration loads from the files again; the clearing is part of
    // the measured time.
    store.storage().Clear();
    if (store.storage().InitStorage(indexing) != 0) state.SkipWithError("store missing");
    records = store.storage().QueryData<game::LevelProgressData>()->size();
  }
  // Shows how many level records the last load found: 1000 when all were read.
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadStoreOf1000Records)->Arg(0)->Arg(1)->ArgNames({"reindex"})->Unit(benchmark::kMillisecond);

void BM_AtomicSaveOfThePlayerRecord(benchmark::State& state) {
  // With no level files, the player record is the store's one record.
  StoreOnDisk store(0);
  store.storage().InitStorage(false);
  auto player = store.storage().QueryData<game::PlayerPrefsData>()->at(0);
  for (auto _ : state) {
    // The value changes each time, so no save repeats the record before it.
    player->currency += 1;
    player->Save();
  }
}
BENCHMARK(BM_AtomicSaveOfThePlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
