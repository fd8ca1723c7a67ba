/*
 * Walks the achievement assets and makes sure each one with a usable name has a progress record on
 * disk. The string argument is ignored.
 */
#include "game/data/achieve_progress_data_resolver.h"

#include "engine/core/log.h"
#include "game/data/achievement_data.h"
#include "game/data/achievement_progress_data.h"
#include "game/data/default_record_file.h"

namespace game {

void AchieveProgressDataResolver::Resolve(const std::string&) {
  for (const auto& achievement : _assets->loadAll<AchievementData>("AchievementData")) {
    // The name becomes part of a path, so an unsuitable one is logged and skipped while the
    // remaining achievements are still handled.
    if (!isPlainFileName(achievement->name)) {
      engine::Log::error("{0}: the achievement name '{1}' cannot name a progress file", achievement->path,
                         achievement->name);
      continue;
    }
    AchievementProgressData record;
    record.id = achievement->id;
    record.counter = 0;
    writeDefaultRecordIfMissing(record,
                                progressRecordPath(_persistentDataPath, "AchievementProgressData", achievement->name));
  }
}

}  // namespace game
