#pragma once
// The player record: current level, counters and the sound and vibration switches.
// Saved at "<data folder>/GameData/Data/PlayerPrefsData/PlayerPrefsData.json".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/serializable_object.h"

namespace game {

class PlayerPrefsData : public SerializableObject {
 public:
  // Made by the constructor alone: firstLaunch 1, every other field zero or absent.
  std::optional<std::string> currentLevel;
  int32_t firstLaunch = 1;
  int32_t vibration = 0;
  int32_t sound = 0;
  int32_t tutorialPassed = 0;
  int32_t currency = 0;
  int32_t level_number = 0;
  int32_t level_loop = 0;
  int32_t level_count = 0;
  int32_t stage_count = 0;

  // The record written at the first start: level "Level1", first launch, sound and
  // vibration on, level number and loop 1.
  static std::shared_ptr<PlayerPrefsData> DefaultRecord() {
    auto d = std::make_shared<PlayerPrefsData>();
    d->currentLevel = "Level1";
    d->vibration = 1;
    d->sound = 1;
    d->level_number = 1;
    d->level_loop = 1;
    return d;
  }

  static void describe(engine::TypeBuilder<PlayerPrefsData>& t) {
    t.field("currentLevel", &PlayerPrefsData::currentLevel);
    t.field("firstLaunch", &PlayerPrefsData::firstLaunch);
    t.field("vibration", &PlayerPrefsData::vibration);
    t.field("sound", &PlayerPrefsData::sound);
    t.field("tutorialPassed", &PlayerPrefsData::tutorialPassed);
    t.field("currency", &PlayerPrefsData::currency);
    t.field("level_number", &PlayerPrefsData::level_number);
    t.field("level_loop", &PlayerPrefsData::level_loop);
    t.field("level_count", &PlayerPrefsData::level_count);
    t.field("stage_count", &PlayerPrefsData::stage_count);
  }
};

}  // namespace game
