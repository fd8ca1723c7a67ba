/*
 * Fills the global type registry with the classes that stores and assets look up by name, so it
 * has to run before a store resolves its record classes.
 */
#include "game/data/data_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "game/data/achievement_data.h"
#include "game/data/achievement_progress_data.h"
#include "game/data/level_asset.h"
#include "game/data/level_progress_data.h"
#include "game/data/player_prefs_data.h"
#include "game/data/x_directory.h"

namespace game {

void registerDataTypes() {
  engine::registerCoreTypes();
  auto& types = engine::TypeRegistry::global();
  types.add<XDirectory>("XDirectory");
  types.add<SerializableObject>("SerializableObject");
  // The second template argument records the base class; DataSerializer::FindRecordClass tests for
  // it and would otherwise refuse the class's folder.
  types.add<PlayerPrefsData, SerializableObject>("PlayerPrefsData");
  types.add<LevelProgressData, SerializableObject>("LevelProgressData");
  types.add<AchievementProgressData, SerializableObject>("AchievementProgressData");
  types.add<LevelAsset, engine::DataAsset>("LevelAsset");
  types.add<AchievementData, engine::DataAsset>("AchievementData");
}

}  // namespace game
