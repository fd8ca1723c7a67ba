#pragma once
// The progress count of one achievement. One file per achievement asset, named by the
// achievement's display name: "<data folder>/GameData/Data/AchievementProgressData/<name>.json".
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/serializable_object.h"

namespace game {

class AchievementProgressData : public SerializableObject {
 public:
  std::optional<std::string> id;
  int32_t counter = 0;

  static void describe(engine::TypeBuilder<AchievementProgressData>& t) {
    t.field("id", &AchievementProgressData::id);
    t.field("counter", &AchievementProgressData::counter);
  }
};

}  // namespace game
