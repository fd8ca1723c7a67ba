/*
 * Makes one default progress file per level asset, using the asset's id as both record id and file
 * name.
 */
#include "game/data/level_progress_data_resolver.h"

#include "engine/core/log.h"
#include "game/data/default_record_file.h"
#include "game/data/level_asset.h"
#include "game/data/level_progress_data.h"

namespace game {

void LevelProgressDataResolver::Resolve(const std::string&) {
  for (const auto& level : _assets->loadAll<LevelAsset>("LevelAssets")) {
    // The id becomes part of a path, so an unusable one is reported and skipped while the
    // remaining levels still get their files.
    if (!isPlainFileName(level->Id())) {
      engine::Log::error("{0}: the level id '{1}' cannot name a progress file", level->path, level->Id());
      continue;
    }
    LevelProgressData record;
    record.id = level->Id();
    record.levelAccessStatus = LevelAccessStatus::Locked;
    record.completed = false;
    writeDefaultRecordIfMissing(record, progressRecordPath(_persistentDataPath, "LevelProgressData", level->Id()));
  }
}

}  // namespace game
