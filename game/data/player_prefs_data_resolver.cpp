/*
 * Passes the first-start player record to writeDefaultRecordIfMissing, with PlayerPrefsData as
 * both the folder and the file name.
 */
#include "game/data/player_prefs_data_resolver.h"

#include "game/data/default_record_file.h"
#include "game/data/player_prefs_data.h"

namespace game {

void PlayerPrefsDataResolver::Resolve(const std::string&) {
  writeDefaultRecordIfMissing(*PlayerPrefsData::DefaultRecord(),
                              progressRecordPath(_persistentDataPath, "PlayerPrefsData", "PlayerPrefsData"));
}

}  // namespace game
