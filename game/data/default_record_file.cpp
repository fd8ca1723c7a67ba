#include "game/data/default_record_file.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/text_file.h"
#include "game/data/record_json.h"

namespace game {
namespace {

bool holdsReadableRecord(const engine::TypeInfo& type, const std::string& path) {
  try {
    return !parseRecords(type, engine::readAllText(path), path, /*quiet=*/true).empty();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string progressRecordPath(const std::string& persistentDataPath, const std::string& className,
                               const std::string& fileName) {
  return persistentDataPath + "/GameData/Data/" + className + "/" + fileName + ".json";
}

bool isPlainFileName(const std::string& fileName) {
  return !fileName.empty() && fileName != "." && fileName != ".." && fileName.find('/') == std::string::npos &&
         fileName.find('\0') == std::string::npos;
}

bool writeDefaultRecordIfMissing(const SerializableObject& record, const std::string& path) {
  const engine::TypeInfo* type = engine::TypeRegistry::global().find(typeid(record));
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    if (type && holdsReadableRecord(*type, path)) return false;
    const std::string kept = path + ".corrupt";
    std::filesystem::remove_all(kept, ec);
    std::filesystem::rename(path, kept);
    engine::Log::warning("Unreadable record file {0} kept as {1}; a default record replaces it", path, kept);
  }
  engine::writeTextAtomic(path, recordText(record));
  return true;
}

}  // namespace game
