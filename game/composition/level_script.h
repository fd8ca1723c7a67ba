#pragma once
// Input scripts as the game reads them: the object form may name the level it plays
// from the menu, {"level": "Temple", "steps": [...]}, so that replaying the script on its
// own plays that level whatever the save holds.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_script.h"

namespace game {

class IGameDataControl;
class LevelAsset;

struct LevelScript {
  std::vector<engine::ScriptStep> steps;
  std::string levelId;  // empty: the script plays whatever level Play starts
};

// Throws ContentError naming the file and the step or field on a bad script.
LevelScript loadLevelScript(const std::filesystem::path& path);

// The level with that id in the level list. Throws UsageError "<who>: no level with the id
// '<id>' (known ids: ...)" when there is none; `who` says where the id came from.
std::shared_ptr<LevelAsset> levelWithId(const IGameDataControl& data, const std::string& id, const std::string& who);

}  // namespace game
