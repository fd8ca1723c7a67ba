#pragma once
// The progress of one level: reached or not, completed or not. One file per level
// asset, "<data folder>/GameData/Data/LevelProgressData/<level id>.json".
#include <optional>
#include <string>

#include "game/data/level_access_status.h"
#include "game/data/serializable_object.h"

namespace game {

class LevelProgressData : public SerializableObject {
 public:
  std::optional<std::string> id;
  LevelAccessStatus levelAccessStatus = LevelAccessStatus::Locked;
  bool completed = false;

  static void describe(engine::TypeBuilder<LevelProgressData>& t) {
    t.field("id", &LevelProgressData::id);
    t.field("levelAccessStatus", &LevelProgressData::levelAccessStatus);
    t.field("completed", &LevelProgressData::completed);
  }
};

}  // namespace game
