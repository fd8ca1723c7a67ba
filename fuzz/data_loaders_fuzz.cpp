// Feeds arbitrary bytes to the data-store index loader and to the record loader of
// every record class. Neither may crash, and a record that loads must write out and
// load back to the same text.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/type_registry.h"
#include "game/data/data_io.h"
#include "game/data/data_serializer.h"
#include "game/data/data_types.h"
#include "game/data/record_json.h"

namespace {

void loadIndex(std::string_view text) {
  try {
    game::XDirectory index = game::DataIO::ParseIndex(text, "IndexedData.json");
    game::DataIO io("/store/GameData/", "/store/GameData/Data/IndexedData.json", "GameData");
    io.LoadIndex(index);
    game::DataSerializer serializer("/store/GameData/Data/IndexedData.json");
    serializer.ResolveTypes(index);
    serializer.StartRecordLists();
    (void)game::DataIO::IndexText(index);
  } catch (const std::exception&) {
    // Rejected input is fine; only crashes and leaks count.
  }
}

void loadRecords(const char* className, std::string_view text) {
  const engine::TypeInfo* type = engine::TypeRegistry::global().find(className);
  if (!type) __builtin_trap();
  try {
    const std::string path = std::string("/store/GameData//Data/") + className + "/R.json";
    auto records = game::parseRecords(*type, text, path, /*quiet=*/true);
    for (const auto& record : records) {
      record->serializedName = "R";  // as loading the written file back names it
      const std::string written = game::recordText(*record);
      auto again = game::parseRecords(*type, written, path, true);
      if (again.size() != 1 || game::recordText(*again[0]) != written) __builtin_trap();
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (game::registerDataTypes(), true);
  (void)registered;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  loadIndex(text);
  for (const char* className : {"PlayerPrefsData", "LevelProgressData", "AchievementProgressData"})
    loadRecords(className, text);
  return 0;
}
