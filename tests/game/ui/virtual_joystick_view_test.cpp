// The on-screen joystick follows the slide that steers: the ring where it went down,
// the knob where it is (held inside the ring), nothing between slides.
#include "game/ui/virtual_joystick_view.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/input/eight_input.h"
#include "game/input/input_manager.h"
#include "game/input/input_types.h"
#include "game/input/keyboard_input.h"
#include "game/ui/ui_types.h"

namespace game {
namespace {

class VirtualJoystickViewTest : public ::testing::Test {
 protected:
  VirtualJoystickViewTest() {
    registerInputTypes();
    registerGameUITypes();
    engine::registerUITypes();
    engine::SceneObject& hubObject = world.createObject("InputManager");
    hubObject.addComponent<EightInput>();
    hubObject.addComponent<KeyboardInput>();
    hub = &hubObject.addComponent<InputManager>();
    engine::SceneObject& canvasObject = world.createObject("JoystickCanvas");
    auto& canvas = canvasObject.addComponent<engine::Canvas>();
    canvas.referenceResolution = {640, 360};  // half the 1280 x 720 screen: scale 2
    for (const char* name : {"Base", "Knob"}) {
      engine::SceneObject& part = world.createObject(name);
      part.transform().setParent(&canvasObject.transform());
      part.addComponent<engine::RectTransform>();
      part.addComponent<engine::Image>();
    }
    view = &canvasObject.addComponent<VirtualJoystickView>();
    view->_inputManager = hub;
    view->radius = 50;
  }
  engine::RectTransform& Part(const char* name) {
    return *world.findObject(std::string("JoystickCanvas/") + name)->getComponent<engine::RectTransform>();
  }
  bool Shown() { return Part("Base").object().activeSelf() && Part("Knob").object().activeSelf(); }

  engine::World world;
  engine::Input& input = engine::inputOf(world);
  InputManager* hub = nullptr;
  VirtualJoystickView* view = nullptr;
};

TEST_F(VirtualJoystickViewTest, TheRingMarksWhereTheSlideWentDownAndTheKnobWhereItIs) {
  world.runFrame(0.02f);
  EXPECT_FALSE(Shown());
  input.queuePointerDown({200, 100});
  world.runFrame(0.02f);
  input.queuePointerMove({240, 130});  // 50 pixels away: 25 canvas units, inside the ring
  world.runFrame(0.02f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Part("Base").anchoredPosition, engine::Vector2(100, 50));
  EXPECT_EQ(Part("Knob").anchoredPosition, engine::Vector2(120, 65));
  input.queuePointerMove({600, 100});  // far to the right: the knob stays on the ring
  world.runFrame(0.02f);
  EXPECT_EQ(Part("Knob").anchoredPosition, engine::Vector2(150, 50));
  input.queuePointerUp({600, 100});
  world.runFrame(0.02f);
  EXPECT_FALSE(Shown());
  // The steering keys slide from the middle of the screen, and show the same way.
  input.queueKeyDown("W");
  world.runFrame(0.02f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Part("Base").anchoredPosition, engine::Vector2(320, 180));
  EXPECT_EQ(Part("Knob").anchoredPosition, engine::Vector2(320, 230));
  input.queueKeyUp("W");
  world.runFrame(0.02f);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace game
