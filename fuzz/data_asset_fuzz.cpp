// Level and achievement assets (designer data assets of the resource folders).
#include <exception>

#include "engine/core/assets.h"
#include "fuzz_content.h"
#include "game/data/achievement_data.h"
#include "game/data/data_types.h"
#include "game/data/level_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchContent content;
  // Built once and reused for later inputs; the data types are registered before the world is
  // created.
  static auto world = [] {
    game::registerDataTypes();
    return content.world();
  }();
  content.write("Resources/LevelAssets/L.json", fuzz::text(data, size));
  try {
    world->assets().loadAll<game::LevelAsset>("LevelAssets");
  } catch (const std::exception&) {
  }
  // Both loads name the same path, so the cache is emptied between them, and again at the end so
  // the next input is read from its new file.
  world->assets().clearCache();
  try {
    world->assets().load<game::AchievementData>("Resources/LevelAssets/L.json");
  } catch (const std::exception&) {
  }
  world->assets().clearCache();
  return 0;
}
