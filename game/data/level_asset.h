#pragma once
// One level of the list, as designed: its id (also the name of the level's action
// group), the path of its scene (the last "/" part is the scene's name), a display
// name and the achievement title and icon. Authored in the resource folder
// "LevelAssets" as {"type": "LevelAsset", "_id": ..., "_scenePath": ..., ...}; the list
// is played in file-name order.
//
// The icon is the content path of an image; it becomes an image asset once the
// renderer defines that asset kind.
#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"

namespace game {

class LevelAsset : public engine::DataAsset {
 public:
  const std::string& Name() const { return _name; }
  const std::string& Id() const { return _id; }
  const std::string& ScenePath() const { return _scenePath; }
  // The last "/"-separated part of ScenePath: the scene to load.
  std::string SceneName() const { return _scenePath.substr(_scenePath.rfind('/') + 1); }
  const std::string& AchievementTitle() const { return _achievementTitle; }
  const std::optional<std::string>& AchievementIcon() const { return _achievementIcon; }

  std::string _name;
  std::string _id;
  std::string _scenePath;
  std::string _achievementTitle;
  std::optional<std::string> _achievementIcon;

  static void describe(engine::TypeBuilder<LevelAsset>& t) {
    t.field("_name", &LevelAsset::_name);
    t.field("_id", &LevelAsset::_id);
    t.field("_scenePath", &LevelAsset::_scenePath);
    t.field("_achievementTitle", &LevelAsset::_achievementTitle);
    t.field("_achievementIcon", &LevelAsset::_achievementIcon);
  }
};

}  // namespace game
