// The recovery of saved data at start: the input is a player record on disk (kept when
// it holds a record, else moved to a numbered ".corrupt" copy and replaced by the
// default, which must then read back), and a save journal to finish or reject.
#include <exception>
#include <filesystem>

#include "engine/core/type_registry.h"
#include "engine/storage/text_file.h"
#include "fuzz_content.h"
#include "game/data/data_types.h"
#include "game/data/default_record_file.h"
#include "game/data/player_prefs_data.h"
#include "game/data/record_batch.h"
#include "game/data/record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchContent store;
  static const bool registered = (game::registerDataTypes(), true);
  (void)registered;
  const std::filesystem::path folder = store.root() / "GameData/Data/PlayerPrefsData";
  std::filesystem::remove_all(store.root() / "GameData");
  store.write("GameData/Data/PlayerPrefsData/PlayerPrefsData.json", fuzz::text(data, size));
  const std::string path = (folder / "PlayerPrefsData.json").string();
  // A regular file is never "unreadable": it is kept or set aside, and a record that
  // reads is there afterwards. Any exception here is a finding.
  game::writeDefaultRecordIfMissing(*game::PlayerPrefsData::DefaultRecord(), path);
  const auto* type = engine::TypeRegistry::global().find("PlayerPrefsData");
  if (game::parseRecords(*type, engine::readAllText(path), path, true).empty()) __builtin_trap();
  store.write("GameData/PendingSave.json", fuzz::text(data, size));
  try {
    game::replayPendingSave((store.root() / "GameData/PendingSave.json").string(), (store.root() / "GameData/Data").string());
  } catch (const std::exception&) {
    // A journal naming a folder that does not exist cannot be finished; that is reported.
  }
  // Nothing may be written outside the store.
  for (const auto& entry : std::filesystem::directory_iterator(store.root()))
    if (entry.path().filename() != "GameData") __builtin_trap();
  return 0;
}
