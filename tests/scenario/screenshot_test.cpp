// What the player sees: the menu and the first level drawn offscreen and read back.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/composition/players_manager.h"
#include "game/puppet/i_player_control.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;

// Owns the decoded pixels and frees them with the decoder's own function. Until a picture is
// loaded the size is 0 and there are no pixels, so check the size before sampling.
struct Image {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
  // Screen coordinates: origin at the bottom left, as the engine's.
  std::array<int, 3> at(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1);
    // Image rows run from the top down, so y is flipped: in a picture 720 high, y 0 is row 719 and
    // y 719 is row 0. Points off the picture are clamped to its nearest edge.
    const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
    // Three bytes a pixel with no padding between rows: column 2 of row 1 in a picture 1280 wide
    // starts at byte (1280 + 2) * 3 = 3846.
    const unsigned char* p = pixels.get() + (py * width + px) * 3;
    return {p[0], p[1], p[2]};
  }
};

Image load(const std::filesystem::path& file) {
  Image image;
  int channels = 0;
  // The last argument forces three channels whatever the file holds, which the indexing in at()
  // relies on; the file's own channel count goes to a variable nobody reads.
  image.pixels.reset(stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 3));
  return image;
}

// Sum of the channel differences, from 0 for equal colours to 765 for black against white. The
// button's and the backdrop's expected colours differ by 177 + 58 + 1 = 236, so a limit of 40
// cannot take one for the other.
int difference(std::array<int, 3> a, std::array<int, 3> b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

std::unique_ptr<GameHarness> drawingGame(const testing_support::TempDir& out) {
  GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
  options.screenshotFile = out.path() / "unused.png";
  // Must come before the game is built, since SDL picks its video driver when video starts. The 1
  // replaces a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto game = std::make_unique<GameHarness>(options);
  return game;
}

TEST(Screenshots, TheMenuShowsThePlayButtonWhereItsRectangleIs) {
  testing_support::TempDir out("marionette-shots");
  auto game = drawingGame(out);
  // The game has to exist before it can tell whether it draws; a machine without a surface skips
  // the test and does not fail it.
  if (!game->app().drawing()) GTEST_SKIP() << "no drawing surface on this machine";
  game->runFrames(5);
  ASSERT_TRUE(game->app().saveScreenshot(out.path() / "menu.png"));
  Image image = load(out.path() / "menu.png");
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  auto* button = game->world().findObject("MainMenu/Canvas/PlayButton")->getComponent<engine::RectTransform>();
  const engine::Rect rect = button->screenRect();
  // The button's colour is drawn inside its rectangle (on its face, left of its label)
  // and the backdrop's darker blue just outside it.
  const auto inside = image.at(rect.x + 30, rect.y + rect.height * 0.6f);
  // Twelve pixels left of and below the rectangle's bottom left corner, so a button drawn too
  // large or shifted that way shows up here.
  const auto outside = image.at(rect.x - 12, rect.y - 12);
  EXPECT_LT(difference(inside, {0xE0, 0x7A, 0x5F}), 40) << inside[0] << "," << inside[1] << "," << inside[2];
  EXPECT_LT(difference(outside, {0x2F, 0x40, 0x5E}), 40) << outside[0] << "," << outside[1] << "," << outside[2];
}

TEST(Screenshots, TheFirstLevelShowsThePuppetOnTheFloor) {
  testing_support::TempDir out("marionette-shots");
  auto game = drawingGame(out);
  if (!game->app().drawing()) GTEST_SKIP() << "no drawing surface on this machine";
  ASSERT_TRUE(game->runUntil([&] { return game::PlayersManager::Instance() && !game::PlayersManager::Instance()->mainPlayer.empty(); }, 10));
  game->runSeconds(1);
  ASSERT_TRUE(game->app().saveScreenshot(out.path() / "level.png"));
  Image image = load(out.path() / "level.png");
  ASSERT_EQ(image.width, 1280);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 body = game::PlayersManager::Instance()->mainPlayer.front()->GetBodyCenter();
  const engine::Vector3 onScreen = camera->worldToScreenPoint(body);
  // Subtracting the body's own height puts the point at world height 0, and the sideways and depth
  // offsets move it clear of the puppet so that bare floor is sampled.
  const engine::Vector3 floorPoint = camera->worldToScreenPoint(body + engine::Vector3{-4, -body.y, -2});
  const auto puppet = image.at(onScreen.x, onScreen.y);
  const auto floor = image.at(floorPoint.x, floorPoint.y);
  // Compares the two samples with each other and not with fixed colours, so a change of lighting
  // or material passes as long as the puppet stands out.
  EXPECT_GT(difference(puppet, floor), 60) << "puppet " << puppet[0] << "," << puppet[1] << "," << puppet[2] << " floor "
                                           << floor[0] << "," << floor[1] << "," << floor[2];
}

// Offscreen, frames are drawn only for screenshots: a long scripted run costs one draw.
TEST(Screenshots, OffscreenOnlyTheScreenshotIsDrawn) {
  testing_support::TempDir out("marionette-shots");
  auto game = drawingGame(out);
  if (!game->app().drawing()) GTEST_SKIP() << "no drawing surface on this machine";
  game->runSeconds(2);
  EXPECT_EQ(game->app().framesDrawn(), 0u);
  ASSERT_TRUE(game->app().saveScreenshot(out.path() / "level.png"));
  // Exactly one: saving draws its own frame, and the two seconds played before it added none.
  EXPECT_EQ(game->app().framesDrawn(), 1u);
  EXPECT_EQ(load(out.path() / "level.png").width, 1280);
}

}  // namespace
