// The follow camera: framing, per-axis damping in camera space, rotation left alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "harness/temp_dir.h"
#include "render_test_support.h"

using namespace engine;
using render_test::expectNear;

namespace {

// Runs a follow camera frame by frame and checks where it puts its object: at the target plus
// trackedObjectOffset, moved back by cameraDistance along the view. The fixture creates a target
// and a rig in one world, and its members must stay in this order because each is built from those
// above it. Tests move the target, call runFrame, and read the rig's transform. The first frame
// jumps to the framed position; later frames close the remaining gap by the damping fraction of
// each camera axis.
struct FollowTest : ::testing::Test {
  World world{render_test::settings()};
  SceneObject& target = world.createObject("Target");
  SceneObject& rig = world.createObject("Rig");
  FollowCamera& follow = rig.addComponent<FollowCamera>();
  FollowTest() {
    rig.addComponent<Camera>();
    follow.setFollow(target.transform());
    follow.cameraDistance = 10;
    follow.trackedObjectOffset = {0, 1, 0};
  }
};

TEST_F(FollowTest, FirstFrameFramesTheTargetAtTheDistance) {
  target.transform().setPosition({2, 0, 5});
  world.runFrame(0.1f);
  // {2, 0, 5} plus the offset {0, 1, 0}, minus 10 along +z, gives {2, 1, -5}.
  expectNear(rig.transform().position(), {2, 1, -5});
  // The fraction is the part of the gap closed in one step, scaled so that 1 % is left after the
  // damping time. For 1 s and a 0.1 s step it is 0.369; a damping time of zero closes the whole
  // gap.
  EXPECT_FLOAT_EQ(FollowCamera::dampingFraction(1.0f, 0.1f), 1.0f - std::exp(-std::log(100.0f) * 0.1f));
  EXPECT_FLOAT_EQ(FollowCamera::dampingFraction(0.0f, 0.1f), 1.0f);
}

TEST_F(FollowTest, EachAxisIsDampedOnItsOwn) {
  follow.damping = {1, 0, 2};
  world.runFrame(0.1f);
  // The rig gets here in one frame although x and z have damping, so the first frame is not
  // damped. The later steps need this known start.
  expectNear(rig.transform().position(), {0, 1, -10});
  target.transform().setPosition({10, 4, 6});
  world.runFrame(0.1f);
  const float x = 10 * FollowCamera::dampingFraction(1, 0.1f);  // 3.690
  // The framed z moves from -10 to 6 - 10 = -4, a gap of 6. The fraction for 2 s is about 0.206,
  // so z ends near -8.77.
  const float z = -10 + 6 * FollowCamera::dampingFraction(2, 0.1f);
  EXPECT_NEAR(x, 3.690f, 1e-3f);
  expectNear(rig.transform().position(), {x, 5, z});  // y has no damping
  // After the damping time 99 % of the x jump is covered.
  for (int i = 0; i < 9; ++i) world.runFrame(0.1f);
  // Steps multiply: each leaves 0.631 of the gap, and ten of them leave 0.631^10 = 0.01, so 0.1 of
  // the 10 units remains.
  EXPECT_NEAR(rig.transform().position().x, 9.9f, 1e-3f);
}

TEST_F(FollowTest, FramesAlongTheCameraViewAndLeavesItsRotation) {
  // A camera pitched down 90 degrees looks along -y: it sits above the target.
  follow.damping = {1, 1, 1};
  rig.transform().setEulerAngles({90, 0, 0});
  const Quaternion rotation = rig.transform().rotation();
  // This frame uses up the undamped first placement, so that the move below is a damped one.
  world.runFrame(0.1f);
  expectNear(rig.transform().position(), {0, 11, 0});
  // Damping is in camera space: a sideways (x) move and a move along the view (world
  // -y, camera z) use the camera's x and z damping.
  follow.damping = {0, 1, 0};
  target.transform().setPosition({3, -2, 0});
  world.runFrame(0.1f);
  // The framed point is {3, -1, 0} and the camera sits 10 above it, at y = 9. Damping of 1 s on
  // world y would have left the rig near 10.26 instead.
  expectNear(rig.transform().position(), {3, 9, 0});
  // Compared exactly: with no look-at target the rotation is not written at all.
  EXPECT_EQ(rig.transform().rotation(), rotation);

  // Changing the distance at run time reframes.
  follow.cameraDistance = 20;
  world.runFrame(0.1f);
  expectNear(rig.transform().position(), {3, 19, 0});
}

TEST_F(FollowTest, CameraOnAChildSetsTheViewAndKeepsItsLocalOffset) {
  SceneObject& other = world.createObject("Rig2");
  auto& f = other.addComponent<FollowCamera>();
  SceneObject& cameraObject = world.createObject("Cam", &other);
  cameraObject.addComponent<Camera>();
  cameraObject.transform().setEulerAngles({0, 90, 0});  // looking along +x
  f.setFollow(target.transform());
  f.cameraDistance = 4;
  world.runFrame(0.1f);
  // The view direction comes from the child's camera, +x, while the rig that carries the component
  // is the object moved.
  expectNear(other.transform().position(), {-4, 0, 0});
  cameraObject.transform().setLocalPosition({0.1f, -0.1f, 0});  // a shake
  world.runFrame(0.1f);
  // The rig stays at {-4, 0, 0} and the child's local offset shows in full, so the follow does not
  // cancel a shake.
  expectNear(cameraObject.transform().position(), {-3.9f, -0.1f, 0});
}

TEST_F(FollowTest, LookAtTurnsTowardsItsTargetAndMissingTargetsStopTheFollow) {
  SceneObject& look = world.createObject("Look");
  look.transform().setPosition({0, 1, 0});
  follow.setLookAt(look.transform());
  world.runFrame(0.1f);
  expectNear(rig.transform().forward(), Vector3{0, 0, 1});
  look.transform().setPosition({10, 1, -10});
  world.runFrame(0.1f);
  // The rig was left at {0, 1, -10}, from where the look target lies 10 units along +x.
  expectNear(rig.transform().forward(), Vector3{1, 0, 0});

  follow.setLookAt(nullptr);
  const Vector3 before = rig.transform().position();
  // The fixture's target reference must not be used after this line.
  world.destroyImmediate(target);
  world.runFrame(0.1f);
  // Without a target the rig holds its place instead of framing the origin.
  expectNear(rig.transform().position(), before);
}

TEST(FollowCameraContent, AuthoredFieldsAndReferences) {
  // Declared before the world, so the directory is still there while the world is torn down.
  testing_support::TempDir content{"marionette-render"};
  content.write("Scenes/S.json", R"({"objects": [
    {"name": "Player", "position": [0, 0, 3]},
    {"name": "Main Camera", "tag": "MainCamera", "rotation": [30, 0, 0], "components": [
      {"type": "Camera", "fieldOfView": 40, "backgroundColor": "#000000"},
      {"type": "FollowCamera", "follow": {"ref": "Player"}, "cameraDistance": 15,
       "trackedObjectOffset": [0, 1, 0], "damping": [0.5, 0.5, 0.5]}]}]})");
  World world{render_test::settings(content.path())};
  world.scenes().loadScene("S");
  Camera* main = Camera::main();
  ASSERT_TRUE(main);
  EXPECT_FLOAT_EQ(main->fieldOfView, 40);
  EXPECT_EQ(main->backgroundColor, Color::black());
  auto* f = main->object().getComponent<FollowCamera>();
  ASSERT_TRUE(f && f->follow);
  EXPECT_EQ(f->follow.get(), &world.findObject("Player")->transform());
  EXPECT_FLOAT_EQ(f->cameraDistance, 15);
  world.runFrame(0.02f);
  // The first frame ignores the authored damping. Pitched down 30 degrees, the camera ends near
  // {0, 8.5, -9.99}.
  expectNear(main->transform().position(), Vector3{0, 1, 3} - main->transform().forward() * 15.0f);
}

}  // namespace
