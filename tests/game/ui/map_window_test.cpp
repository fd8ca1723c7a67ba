// The level map on content that does not fit it: a level asset without a progress
// record and more level assets than chips. The map shows what it can and names each
// asset it could not show properly in one warning.
#include <gtest/gtest.h>

#include "../data/data_test_support.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/composition/game_types.h"
#include "game/data/data_manager.h"
#include "game/data/game_data_control.h"
#include "game/ui/chip_controller.h"
#include "game/ui/map_window.h"

namespace {

using namespace game;

class MapWindowContent : public data_test::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    registerGameTypes();
  }
  // Boots the data service, then builds a map of `chips` chips in the world and runs a frame.
  MapWindow& openMap(int chips) {
    manager = std::make_unique<DataManager>(paths(), newWorld().assets());
    control = std::make_unique<GameDataControl>(*manager, world->assets());
    engine::SceneObject& window = world->createObject("MapWindow");
    window.setActive(false);
    auto& map = window.addComponent<MapWindow>();
    map._gameDataControl = control.get();
    for (int i = 0; i < chips; ++i) {
      engine::SceneObject& chipObject = world->createObject("Chip" + std::to_string(i + 1), &window);
      auto& chip = chipObject.addComponent<ChipController>();
      chip._gameDataControl = control.get();
      chip._chipButton = &chipObject.addComponent<engine::Button>();
      for (auto* state : {&chip._partialState, &chip._currentState, &chip._completedState, &chip._closedState})
        *state = &world->createObject("State", &chipObject);
      chip._chipNumber = &world->createObject("Number", &chipObject).addComponent<engine::Text>();
      map._chips.emplace_back(&chip);
    }
    window.setActive(true);
    world->runFrame(0.02f);
    return map;
  }
  std::vector<ChipStates> states(const MapWindow& map) const {
    std::vector<ChipStates> out;
    for (const auto& chip : map._chips) out.push_back(chip->State());
    return out;
  }

  std::unique_ptr<DataManager> manager;
  std::unique_ptr<GameDataControl> control;
  engine::ScopedLogCapture log;
};

TEST_F(MapWindowContent, ALevelWithoutAProgressRecordIsShownClosedWithOneWarningNamingIt) {
  // "Bad/Id" cannot name a progress file, so it never gets a record.
  content.write("Resources/LevelAssets/L1_A.json", data_test::levelAssetJson("A"));
  content.write("Resources/LevelAssets/L2_Bad.json", data_test::levelAssetJson("Bad/Id"));
  content.write("Resources/LevelAssets/L3_C.json", data_test::levelAssetJson("C"));
  data.write(record("PlayerPrefsData", "PlayerPrefsData"), R"({"currentLevel": "C", "firstLaunch": 0, "level_number": 3})");
  data.write(record("LevelProgressData", "A"), R"({"id": "A", "levelAccessStatus": 1, "completed": true})");
  MapWindow& map = openMap(4);
  EXPECT_EQ(states(map), (std::vector<ChipStates>{ChipStates::Completed, ChipStates::Close, ChipStates::Current, ChipStates::Close}));
  size_t warnings = 0;
  for (const auto& line : log->lines(engine::LogLevel::Warning))
    if (line.find("MapWindow:") != std::string::npos) {
      ++warnings;
      EXPECT_EQ(line, "MapWindow: level asset 'Resources/LevelAssets/L2_Bad.json' (id 'Bad/Id') has no progress record; its chip shows it closed");
    }
  EXPECT_EQ(warnings, 1u);
  // The chips of the other levels work as usual.
  EXPECT_TRUE(map._chips[0]->_chipButton->interactable);
  EXPECT_FALSE(map._chips[1]->_chipButton->interactable);
  EXPECT_EQ(map._chips[2]->_chipNumber->text, "3");
}

TEST_F(MapWindowContent, LevelsBeyondTheLastChipAreLeftOutWithOneWarningEach) {
  addLevels({"A", "B", "C", "D"});
  data.write(record("PlayerPrefsData", "PlayerPrefsData"), R"({"currentLevel": "B", "firstLaunch": 0, "level_number": 2})");
  MapWindow& map = openMap(2);
  EXPECT_EQ(states(map), (std::vector<ChipStates>{ChipStates::Partial, ChipStates::Current}));
  std::vector<std::string> warnings;
  for (const auto& line : log->lines(engine::LogLevel::Warning))
    if (line.find("MapWindow:") != std::string::npos) warnings.push_back(line);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("no chip for level asset"), std::string::npos);
  EXPECT_NE(warnings[0].find("(id 'C'): the map has 2 chips"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("(id 'D')"), std::string::npos) << warnings[1];
}

}  // namespace
