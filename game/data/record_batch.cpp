/*
 * Saves a group of records through a journal and finishes such a save after an interruption.
 * saveTogether and replayPendingSave share one order: collect every path and text in memory,
 * replace the record files, then remove the journal. As the journal holds complete texts rather
 * than changes, replaying it twice gives the same files as replaying it once.
 */
#include "game/data/record_batch.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/content_error.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/text_file.h"
#include "game/data/record_json.h"

namespace fs = std::filesystem;

namespace game {
namespace {

// Compares whole path parts after resolving ".." in the text alone. With the folder /s/Data, the
// file /s/Data/../a.json becomes /s/a.json, whose relative path "../a.json" is refused.
// /s/DataOld/a.json gives "../DataOld/a.json" and is refused too, though a plain prefix test would
// accept it.
bool inside(const fs::path& file, const fs::path& folder) {
  const fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
  if (relative.empty() || !file.is_absolute()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

// A failed removal must throw: a journal left behind would put its old texts over any later saves
// at the next start.
void removeJournal(const std::string& journalPath) {
  std::error_code ec;
  fs::remove(journalPath, ec);
  if (ec) throw std::system_error(ec, "cannot remove the finished save journal " + journalPath);
}

}  // namespace

void saveTogether(const std::string& journalPath, const std::vector<SerializableObject*>& records) {
  engine::Json entries = engine::Json::array();
  std::vector<std::pair<std::string, std::string>> writes;
  // Every path is checked and every text built before the disk is touched, so a record without a
  // file stops the save with nothing written.
  for (const SerializableObject* record : records) {
    if (!record->serializedPath || record->serializedPath->empty())
      throw std::runtime_error("cannot save a " + engine::typeNameOf(typeid(*record)) + " record that has no file");
    writes.emplace_back(*record->serializedPath, recordText(*record));
    entries.push_back({{"path", writes.back().first}, {"text", writes.back().second}});
  }
  const engine::Json journal{{"records", std::move(entries)}};
  engine::writeTextAtomic(journalPath, journal.dump(1, ' ', false, engine::Json::error_handler_t::replace) + "\n");
  for (const auto& [path, text] : writes) engine::writeTextAtomic(path, text);
  removeJournal(journalPath);
  // Listeners run once all files are in place and the journal is gone, so an exception from one
  // cannot leave a journal to replay.
  for (SerializableObject* record : records) record->SaveDataEvent.raise();
}

int replayPendingSave(const std::string& journalPath, const std::string& storeFolder) {
  std::error_code ec;
  if (fs::symlink_status(journalPath, ec).type() == fs::file_type::not_found) return 0;
  // Entries are gathered first and written after the whole journal has passed: a bad third entry
  // means the first two are not written either.
  std::vector<std::pair<std::string, std::string>> writes;
  try {
    const engine::Json journal = engine::parseJson(engine::readAllText(journalPath), journalPath);
    if (!journal.is_object() || !journal.contains("records") || !journal["records"].is_array())
      throw engine::ContentError(journalPath + ": a save journal needs a \"records\" array");
    for (const auto& entry : journal["records"]) {
      if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() || !entry.contains("text") ||
          !entry["text"].is_string())
        throw engine::ContentError(journalPath + ": each record needs a \"path\" and a \"text\"");
      const std::string path = entry["path"].get<std::string>();
      if (!inside(path, storeFolder)) throw engine::ContentError(journalPath + ": " + path + " is outside the store");
      writes.emplace_back(path, entry["text"].get<std::string>());
    }
  } catch (const engine::ContentError& ex) {
    // Written whole or not at all, a journal that does not read is not ours: keep it.
    const std::string aside = journalPath + ".rejected";
    fs::rename(journalPath, aside, ec);
    engine::Log::error("Save journal rejected ({0}); kept as {1}", ex.what(), aside);
    return 0;
  }
  // A kill during this loop leaves the journal in place, and the next start repeats the loop from
  // the beginning.
  for (const auto& [path, text] : writes) engine::writeTextAtomic(path, text);
  removeJournal(journalPath);
  engine::Log::warning("Finished an interrupted save from {0} ({1} records)", journalPath, writes.size());
  return static_cast<int>(writes.size());
}

}  // namespace game
