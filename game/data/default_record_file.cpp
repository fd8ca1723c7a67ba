#include "game/data/default_record_file.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/text_file.h"
#include "game/data/record_json.h"

namespace game {
namespace {

// Whether the file's text holds at least one record of `type`. Only a text that was
// read whole and does not parse, or does not fit the record, counts as damaged; any
// other failure (out of memory, say) is not the file's fault and goes up.
bool holdsRecord(const engine::TypeInfo& type, const std::string& text, const std::string& path) {
  try {
    return !parseRecords(type, text, path, /*quiet=*/true).empty();
  } catch (const engine::ContentError&) {
    return false;
  }
}

// Moves a damaged record file to the first free name of "<path>.corrupt",
// "<path>.corrupt.1", "<path>.corrupt.2", ...; an earlier copy is never replaced.
std::string keepAsCorrupt(const std::string& path) {
  for (int n = 0; n < 100000; ++n) {
    const std::string kept = path + ".corrupt" + (n ? "." + std::to_string(n) : std::string());
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return kept;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without no-replace renames: check, then rename (one process per data folder).
      std::error_code ec;
      if (std::filesystem::exists(kept, ec) || ec) continue;
      std::filesystem::rename(path, kept);
      return kept;
    }
    throw std::system_error(errno, std::generic_category(), "cannot keep the damaged record " + path + " as " + kept);
  }
  throw std::runtime_error("cannot keep the damaged record " + path + ": too many earlier copies");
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
  if (!type) throw std::logic_error("record class " + engine::typeNameOf(typeid(record)) + " is not registered");
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(path, ec);
  if (status.type() != std::filesystem::file_type::not_found) {
    std::string text;
    try {
      text = engine::readAllText(path);
    } catch (const std::system_error& ex) {
      throw UnreadableRecordError("cannot read the saved record " + path + ": " + ex.code().message() +
                                  ". Nothing was changed: make the file readable by this user (check its owner "
                                  "and permissions) or move it away, then start the game again");
    }
    if (holdsRecord(*type, text, path)) return false;
    const std::string kept = keepAsCorrupt(path);
    engine::Log::warning("Unreadable record file {0} kept as {1}; a default record replaces it", path, kept);
  }
  engine::writeTextAtomic(path, recordText(record));
  return true;
}

}  // namespace game
