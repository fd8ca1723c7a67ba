// The achievement icon helpers: an icon that follows whether the achievement was
// earned, and the full-size picture of the pop-up.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "game/composition/game_types.h"
#include "game/data/achievement_data.h"
#include "game/ui/achieve_icon_manager.h"
#include "game/ui/achieve_pop_up.h"

namespace {

TEST(AchieveIcons, TheIconShowsTheEarnedOrInactivePictureOfItsAchievement) {
  game::registerGameTypes();
  engine::World world;
  auto& object = world.createObject("Icon");
  auto& image = object.addComponent<engine::Image>();
  auto& icons = object.addComponent<game::AchieveIconManager>();
  icons.Icon = &image;
  icons.active = "Textures/UI/authored_active.png";
  icons.inactive = "Textures/UI/authored_inactive.png";
  icons.SetEarned(true);
  EXPECT_EQ(image.sprite, "Textures/UI/authored_active.png");

  auto achievement = std::make_shared<game::AchievementData>();
  achievement->iconMini = "Textures/UI/mini.png";
  achievement->iconInactive = "Textures/UI/grey.png";
  icons.SetAchieve(achievement);  // takes its icons and shows the earned one again
  EXPECT_EQ(image.sprite, "Textures/UI/mini.png");
  icons.SetEarned(false);
  EXPECT_EQ(image.sprite, "Textures/UI/grey.png");

  // An achievement without icons keeps the pictures set before.
  icons.SetAchieve(std::make_shared<game::AchievementData>());
  EXPECT_EQ(image.sprite, "Textures/UI/grey.png");
  EXPECT_EQ(icons.active, "Textures/UI/mini.png");

  auto& popUp = object.addComponent<game::AchievePopUp>();
  popUp._image = &image;
  popUp.SetFullSizeIcon("Textures/UI/full.png");
  EXPECT_EQ(image.sprite, "Textures/UI/full.png");
}

}  // namespace
