// The debug mover: W/A/S/D move its object; F3 shows and hides its two help labels on
// a canvas of its own.
#include "game/composition/player.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/composition/game_types.h"

namespace {

// Drives one debug mover with queued key events and whole world frames, then reads the results
// from its transform and from the overlay it exposes. D and W are not released in between, as only
// the first frame's position matters here. The overlay pointer taken after the first toggle is
// read again at the end, so the second toggle has to hide that same object.
TEST(PlayerDebugMover, MovesByTheKeysAndTheDebugKeyTogglesItsLabels) {
  game::registerGameTypes();
  engine::World world;
  engine::Input& input = engine::inputOf(world);
  auto& mover = world.createObject("Mover").addComponent<game::Player>();
  input.queueKeyDown("D");
  input.queueKeyDown("W");
  world.runFrame(0.1f);
  // One frame of 0.1 s gives 0.5 on each axis, which is 5 units per second; the diagonal is not
  // shortened to unit length.
  EXPECT_NEAR(mover.transform().position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(mover.transform().position().z, 0.5f, 1e-5f);
  EXPECT_EQ(mover.Overlay(), nullptr) << "hidden until the debug key";

  input.queueKeyDown("F3");
  world.runFrame(0.1f);
  engine::SceneObject* overlay = mover.Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeSelf());
  ASSERT_NE(overlay->getComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(overlay->transform().parent(), nullptr) << "a root canvas, drawn over the interface";
  ASSERT_EQ(overlay->childCount(), 2u);
  struct Expected {
    const char* text;
    float top;
  };
  const Expected labels[] = {{"WASD to move player", 10}, {"Arrow keys to move camera", 35}};
  for (size_t i = 0; i < 2; ++i) {
    engine::SceneObject& line = overlay->child(i);
    auto* text = line.getComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, labels[i].text);
    EXPECT_EQ(text->color, engine::Color::white());
    // 200 x 25 at (10, top) from the screen's top-left corner (engine screen y is up).
    const engine::Rect r = line.getComponent<engine::RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 25);
    // The rect's y is its bottom edge, so y + height is the top edge. The second label's top lies
    // 35 below the screen's top and its bottom 60 below.
    EXPECT_FLOAT_EQ(r.y + r.height, static_cast<float>(input.screenHeight()) - labels[i].top);
  }
  // The release gets a frame of its own, so the next key-down counts as a new press.
  input.queueKeyUp("F3");
  world.runFrame(0.1f);
  input.queueKeyDown("F3");
  world.runFrame(0.1f);
  EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
