#pragma once
// An achievement as designed: id, display name, description and four icons. Authored
// in the resource folder "AchievementData" as {"type": "AchievementData", ...}.
//
// The icons are content paths of images; they become image assets once the renderer
// defines that asset kind.
#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"

namespace game {

class AchievementData : public engine::DataAsset {
 public:
  std::string id;
  // The display name; also names the achievement's progress file. (Asset::name, the
  // file name, is a different value.)
  std::string name;
  std::string description;
  std::optional<std::string> iconFull;
  std::optional<std::string> iconMini;
  std::optional<std::string> iconInactive;
  std::optional<std::string> iconStroke;

  static void describe(engine::TypeBuilder<AchievementData>& t) {
    t.field("id", &AchievementData::id);
    t.field("name", &AchievementData::name);
    t.field("description", &AchievementData::description);
    t.field("iconFull", &AchievementData::iconFull);
    t.field("iconMini", &AchievementData::iconMini);
    t.field("iconInactive", &AchievementData::iconInactive);
    t.field("iconStroke", &AchievementData::iconStroke);
  }
};

}  // namespace game
