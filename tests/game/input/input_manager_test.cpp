// The input hub from scripted pointer input: the steering vector in screen fractions,
// the order of its events, blocking, and the steering strategies.
#include "game/input/input_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/camera/camera_controller.h"
#include "game/camera/camera_types.h"
#include "game/input/camera_controll.h"
#include "game/input/eight_input.h"
#include "game/input/input_types.h"
#include "game/input/joystick_input.h"
#include "game/input/keyboard_input.h"
#include "game/input/serfer_input.h"

namespace game {
namespace {

class InputManagerTest : public ::testing::Test {
 protected:
  InputManagerTest() {
    registerInputTypes();
    engine::SceneObject& o = world.createObject("InputManager");
    eight = &o.addComponent<EightInput>();
    hub = &o.addComponent<InputManager>();
    hub->EmitVector.subscribe(this, [this](engine::Vector2 v) {
      events.push_back("emit " + std::to_string(v.x) + " " + std::to_string(v.y));
    });
    hub->StopEmittingVector.subscribe(this, [this] { events.push_back("stop"); });
  }
  void Frame(int count = 1) {
    for (int n = 0; n < count; ++n) world.runFrame(0.02f);
  }
  static std::string Emit(float x, float y) { return "emit " + std::to_string(x) + " " + std::to_string(y); }

  engine::World world;
  engine::Input& input = engine::inputOf(world);
  EightInput* eight = nullptr;
  InputManager* hub = nullptr;
  std::vector<std::string> events;
};

TEST_F(InputManagerTest, SlideGivesTheOffsetInScreenFractionsAndReleaseStops) {
  input.queuePointerDown({640, 360});
  Frame();
  EXPECT_EQ(hub->playerInput, eight);  // taken from its own object before the first frame
  EXPECT_EQ(events, std::vector<std::string>{Emit(0, 0)});
  input.queuePointerMove({960, 360});  // a quarter of the 1280-pixel width to the right
  Frame();
  EXPECT_FLOAT_EQ(hub->GetDirection().x, 0.25f);
  EXPECT_FLOAT_EQ(hub->GetDirection().y, 0);
  EXPECT_FLOAT_EQ(hub->magnitude, 320);
  input.queuePointerMove({960, 540});  // and a quarter of the height up: not clamped
  Frame();
  EXPECT_FLOAT_EQ(hub->GetDirection().y, 0.25f);
  events.clear();
  Frame();  // held still: the same vector again
  EXPECT_EQ(events, std::vector<std::string>{Emit(0.25f, 0.25f)});
  events.clear();
  input.queuePointerUp({960, 540});
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{Emit(0, 0), "stop"}));
  events.clear();
  Frame(3);
  EXPECT_TRUE(events.empty());  // nothing while the pointer is up
  // A new press that does not move emits the vector left by the release: zero.
  input.queuePointerDown({100, 100});
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{Emit(0, 0)});
}

TEST_F(InputManagerTest, WhileBlockedNothingIsSeenAndUnblockWaitsATenth) {
  input.queuePointerDown({640, 360});
  Frame();
  input.queuePointerMove({800, 360});
  Frame();
  hub->blocked = true;
  events.clear();
  input.queuePointerUp({800, 360});
  Frame();
  input.queuePointerDown({100, 100});
  Frame();
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(hub->GetDirection().x, 0.125f);  // the release was never seen
  hub->Unblock();
  Frame(4);  // 0.08 s
  EXPECT_TRUE(hub->blocked);
  Frame(2);
  EXPECT_FALSE(hub->blocked);
}

TEST_F(InputManagerTest, TapAndOnDemandEmit) {
  int taps = 0;
  hub->tap.subscribe(this, [&] { ++taps; });
  hub->Tap();
  EXPECT_TRUE(hub->isTapped);
  EXPECT_EQ(taps, 1);
  hub->EmitVectorFunc({0.5f, -1});
  EXPECT_EQ(events, std::vector<std::string>{Emit(0.5f, -1)});
}

TEST_F(InputManagerTest, EightInputMeasuresInTheGameCamerasViewport) {
  registerCameraTypes();
  engine::SceneObject& cameraObject = world.createObject("Camera");
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.rect = {0, 0, 0.5f, 1};  // the left half of the screen
  auto& controller = world.createObject("Rig").addComponent<CameraController>();
  controller.Camera = &camera;
  eight->_cameraController = &controller;
  const engine::Vector2 v = eight->GetDirection({480, 360}, {320, 360});
  EXPECT_FLOAT_EQ(v.x, 0.25f);  // 160 pixels of a 640-pixel view
  EXPECT_FLOAT_EQ(v.y, 0);
}

TEST_F(InputManagerTest, StrategiesTable) {
  JoystickInput& joystick = world.createObject("Joystick").addComponent<JoystickInput>();
  SerferInput& serfer = world.createObject("Serfer").addComponent<SerferInput>();
  struct Case {
    IPlayerInput* input;
    engine::Vector2 now, first, expected;
  };
  for (const Case& c : {Case{&joystick, {300, 400}, {0, 0}, {0.6f, 0.8f}},
                        Case{&joystick, {5, 5}, {5, 5}, {0, 0}},  // no offset: no direction
                        Case{&serfer, {300, 400}, {0, 0}, {0, 1}}, Case{&serfer, {0, 0}, {900, 0}, {0, 1}}}) {
    const engine::Vector2 v = c.input->GetDirection(c.now, c.first);
    EXPECT_NEAR(v.x, c.expected.x, 1e-6);
    EXPECT_NEAR(v.y, c.expected.y, 1e-6);
  }
  // The smoothed vector never outgrows length 1 and is not the result.
  joystick.GetDirection({5000, 0}, {0, 0});
  EXPECT_LE(joystick.SmoothedDirection().length(), 1.0f + 1e-6f);
  EXPECT_NEAR(joystick.SmoothedDirection().x, 1, 1e-6);
}

TEST_F(InputManagerTest, SwitchingTheStrategyChangesTheVector) {
  SerferInput& serfer = world.createObject("Serfer").addComponent<SerferInput>();
  input.queuePointerDown({640, 360});
  Frame();
  hub->SetInput(&serfer);
  input.queuePointerMove({700, 300});
  Frame();
  EXPECT_EQ(hub->GetDirection(), engine::Vector2(0, 1));
}

TEST_F(InputManagerTest, SteeringKeysEmitTheVectorOfTheSameSlideAndLettingGoStops) {
  auto& keys = hub->object().addComponent<KeyboardInput>();
  keys.slide = 0.25f;
  struct Case {
    std::vector<const char*> held;
    engine::Vector2 expected;
  };
  const float diagonal = 0.25f * std::sqrt(0.5f);
  for (const Case& c : {Case{{"D"}, {0.25f, 0}}, Case{{"Left"}, {-0.25f, 0}}, Case{{"W"}, {0, 0.25f}},
                        Case{{"Down"}, {0, -0.25f}}, Case{{"W", "Right"}, {diagonal, diagonal}},
                        Case{{"A", "D", "S"}, {0, -0.25f}}}) {  // opposite keys cancel
    events.clear();
    for (const char* key : c.held) input.queueKeyDown(key);
    Frame(2);
    EXPECT_TRUE(hub->Sliding());
    EXPECT_NEAR(hub->GetDirection().x, c.expected.x, 1e-6) << c.held.front();
    EXPECT_NEAR(hub->GetDirection().y, c.expected.y, 1e-6) << c.held.front();
    EXPECT_EQ(events.size(), 2u);  // emitted every frame a key is held
    events.clear();
    for (const char* key : c.held) input.queueKeyUp(key);
    Frame(2);
    EXPECT_EQ(events, (std::vector<std::string>{Emit(0, 0), "stop"}));  // once, like a release
    EXPECT_FALSE(hub->Sliding());
  }
  // A finger takes over from held keys; its release ends the steering.
  input.queueKeyDown("D");
  Frame();
  input.queuePointerDown({640, 360});
  Frame();
  EXPECT_EQ(hub->GetDirection(), engine::Vector2::zero());
  input.queuePointerMove({640, 540});
  Frame();
  EXPECT_FLOAT_EQ(hub->GetDirection().x, 0);
  EXPECT_FLOAT_EQ(hub->GetDirection().y, 0.25f);
  // Keys that do not steer, and any key while blocked, emit nothing.
  input.queuePointerUp({640, 540});
  input.queueKeyUp("D");
  Frame();
  events.clear();
  input.queueKeyDown("Space");
  Frame();
  hub->blocked = true;
  input.queueKeyDown("W");
  Frame();
  EXPECT_TRUE(events.empty());
}

TEST(CameraControllTest, ArrowKeysMoveAndLeftWinsOverRight) {
  registerInputTypes();
  engine::World world;
  engine::Input& input = engine::inputOf(world);
  auto& mover = world.createObject("Mover").addComponent<CameraControll>();
  input.queueKeyDown("Left");
  input.queueKeyDown("Right");
  input.queueKeyDown("Up");
  world.runFrame(0.1f);
  EXPECT_NEAR(mover.transform().position().x, -0.5f, 1e-5);  // 1 * 0.1 s * 5
  EXPECT_NEAR(mover.transform().position().z, 0.5f, 1e-5);
  input.queueKeyUp("Left");
  input.queueKeyDown("Down");
  world.runFrame(0.1f);
  EXPECT_NEAR(mover.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(mover.transform().position().z, 0, 1e-5);  // Down wins over Up
}

}  // namespace
}  // namespace game
