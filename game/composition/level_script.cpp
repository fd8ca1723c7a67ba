/*
 * Turns an input script into steps plus an optional level id, and finds the level an id stands for
 * in the game's level list.
 */
#include "game/composition/level_script.h"

#include "game/composition/usage_error.h"
#include "game/data/i_game_data_control.h"
#include "game/data/level_asset.h"

namespace game {

LevelScript loadLevelScript(const std::filesystem::path& path) {
  engine::InputScript script = engine::loadInputScript(path, {"level"});
  LevelScript out;
  out.steps = std::move(script.steps);
  // The field is optional; without it levelId stays empty.
  if (auto level = script.fields.find("level"); level != script.fields.end()) out.levelId = level->second;
  return out;
}

std::shared_ptr<LevelAsset> levelWithId(const IGameDataControl& data, const std::string& id, const std::string& who) {
  std::string known;
  for (const auto& level : data.GetLevelAssetsData()) {
    if (level->Id() == id) return level;
    // Ids passed over are collected for the error text: after "A" and "B" it reads "A, B".
    known += (known.empty() ? "" : ", ") + level->Id();
  }
  throw UsageError(who + ": no level with the id '" + id + "' (known ids: " + known + ")");
}

}  // namespace game
