// Rectangle placement, hit tests and button clicks.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace {

// One row of the table: five layout inputs and the screen rectangle they must give on a 1280 by
// 720 canvas. Rectangles hold their lower-left corner, and y grows upwards.
struct Placement {
  engine::Vector2 anchorMin, anchorMax, position, size, pivot;
  engine::Rect expected;
};

// Members initialise in declaration order, before the constructor body runs, so world must stay
// ahead of the two references taken from it.
class UITest : public ::testing::Test {
 protected:
  UITest() {
    engine::registerUITypes();
    canvasObject.addComponent<engine::Canvas>();
    engine::inputOf(world).setScreenSize(1280, 720);
  }
  engine::World world;
  engine::SceneObject& canvasObject = world.createObject("Canvas");
  engine::UISystem& ui = engine::uiOf(world);

  engine::SceneObject& element(const std::string& name, engine::Rect at, engine::SceneObject* parent = nullptr) {
    auto& o = world.createObject(name, parent ? parent : &canvasObject);
    auto& r = o.addComponent<engine::RectTransform>();
    // With anchors and pivot all at zero, the position is a plain offset from the parent's
    // lower-left corner and sizeDelta is the size itself, so `at` reads as a rectangle inside the
    // parent.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.anchoredPosition = {at.x, at.y};
    r.sizeDelta = {at.width, at.height};
    return o;
  }
};

TEST_F(UITest, PlacesRectanglesByAnchorsPivotAndSize) {
  // Worked from the stretched bar: the anchors span 1280, sizeDelta -40 leaves a width of 1240,
  // and the middle pivot at 640 puts the left edge at 640 - 620 = 20. For the top left row, the
  // anchor at 720 less 10 gives an upper edge of 710, and less the height 50 gives y = 660.
  const std::vector<Placement> cases = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f}, {540, 310, 200, 100}},   // centred
      {{0, 1}, {0, 1}, {10, -10}, {100, 50}, {0, 1}, {10, 660, 100, 50}},                   // top left
      {{0, 0}, {1, 0}, {0, 20}, {-40, 60}, {0.5f, 0}, {20, 20, 1240, 60}},                  // stretched bar
      {{1, 0}, {1, 0}, {-5, 5}, {30, 30}, {1, 0}, {1245, 5, 30, 30}},                       // bottom right
  };
  auto& o = world.createObject("E", &canvasObject);
  auto& r = o.addComponent<engine::RectTransform>();
  // The rows share one element, so each must set all five inputs or it would inherit values from
  // the row before.
  for (const auto& c : cases) {
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.anchoredPosition = c.position;
    r.sizeDelta = c.size;
    r.pivot = c.pivot;
    engine::Rect got = r.screenRect();
    EXPECT_NEAR(got.x, c.expected.x, 1e-3);
    EXPECT_NEAR(got.y, c.expected.y, 1e-3);
    EXPECT_NEAR(got.width, c.expected.width, 1e-3);
    EXPECT_NEAR(got.height, c.expected.height, 1e-3);
  }
  // A child is placed inside its parent's rectangle; a scaled canvas scales sizes.
  auto& panel = element("Panel", {100, 100, 400, 200});
  auto& child = element("Child", {10, 10, 50, 50}, &panel);
  EXPECT_NEAR(child.getComponent<engine::RectTransform>()->screenRect().x, 110, 1e-3);
  auto* canvas = canvasObject.getComponent<engine::Canvas>();
  canvas->referenceResolution = {640, 360};
  // 1280 / 640 and 720 / 360 both give 2, so the result does not depend on which axis decides. The
  // panel's 400 then becomes 800 on screen without a frame being run.
  EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5);
  EXPECT_NEAR(panel.getComponent<engine::RectTransform>()->screenRect().width, 800, 1e-3);
}

TEST_F(UITest, ClicksNeedPressAndReleaseOverTheSameButton) {
  // Play covers x 100 to 300 and Cover x 250 to 450 at the same height, so (260, 120) lies on both
  // and (150, 120) on Play alone.
  auto& play = element("Play", {100, 100, 200, 80});
  play.addComponent<engine::Image>();
  auto& button = play.addComponent<engine::Button>();
  auto& cover = element("Cover", {250, 100, 200, 80});  // drawn later: on top where they overlap
  cover.addComponent<engine::Image>();
  int clicks = 0;
  button.onClick.subscribe(&clicks, [&] { ++clicks; });
  auto& input = engine::inputOf(world);
  // Press and release go into separate frames, so the button has to remember the press from one
  // frame to the next.
  auto tap = [&](engine::Vector2 down, engine::Vector2 up) {
    input.queuePointerDown(down);
    world.runFrame(0.02f);
    input.queuePointerUp(up);
    world.runFrame(0.02f);
  };
  EXPECT_EQ(ui.hitTest({260, 120})->object().name(), "Cover");
  tap({150, 120}, {160, 130});
  EXPECT_EQ(clicks, 1);
  tap({150, 120}, {600, 600});  // released elsewhere
  tap({260, 120}, {150, 120});  // pressed on the cover
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  tap({150, 120}, {150, 120});
  // The path starts at the canvas object. A disabled button, an unknown path and an inactive
  // object each give false instead of an error.
  EXPECT_FALSE(ui.pressButton("Canvas/Play"));
  EXPECT_EQ(clicks, 1);
  button.interactable = true;
  EXPECT_TRUE(ui.pressButton("Canvas/Play"));
  EXPECT_FALSE(ui.pressButton("Canvas/Nowhere"));
  play.setActive(false);
  EXPECT_FALSE(ui.pressButton("Canvas/Play"));
  // One tap and one accepted pressButton make 2; the latter counts at once, with no frame run
  // after it.
  EXPECT_EQ(clicks, 2);
}

TEST_F(UITest, AFingerTapPressesAButtonAndASecondFingerDoesNot) {
  auto& play = element("Play", {100, 100, 200, 80});
  play.addComponent<engine::Image>();
  auto& button = play.addComponent<engine::Button>();
  int clicks = 0;
  button.onClick.subscribe(&clicks, [&] { ++clicks; });
  auto& input = engine::inputOf(world);
  // Each touch event gets its own frame, as the pointer taps above do.
  auto touch = [&](int finger, engine::TouchPhase phase, engine::Vector2 at) {
    input.queueTouch(finger, phase, at);
    world.runFrame(0.02f);
  };
  touch(1, engine::TouchPhase::Began, {150, 120});
  touch(1, engine::TouchPhase::Ended, {155, 125});
  EXPECT_EQ(clicks, 1);
  // Down on the button, up away from it: no click.
  touch(2, engine::TouchPhase::Began, {150, 120});
  touch(2, engine::TouchPhase::Ended, {900, 600});
  EXPECT_EQ(clicks, 1);
  // While a first finger rests elsewhere, a second finger's tap is not a click.
  touch(3, engine::TouchPhase::Began, {900, 600});
  // Finger 3 is still down here, which is what keeps finger 4 from acting as the pointer.
  touch(4, engine::TouchPhase::Began, {150, 120});
  touch(4, engine::TouchPhase::Ended, {150, 120});
  touch(3, engine::TouchPhase::Ended, {900, 600});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
