// The camera rig hub: waiting for the main player, body and track modes, the follow
// switch, the virtual camera's target and the shake.
#include "game/camera/camera_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../puppet/behaviour_test_hub.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/render_types.h"
#include "game/camera/camera_types.h"
#include "game/composition/players_manager.h"
#include "game/input/input_manager.h"
#include "game/input/input_types.h"

namespace game {
namespace {

// Builds a full rig in one world: a follow camera with the main camera as its child, a target
// object and the controller wired to them. The pointers are not owned; the objects belong to the
// world and go with it.
class CameraControllerTest : public ::testing::Test {
 protected:
  CameraControllerTest() {
    registerCameraTypes();
    registerInputTypes();
    registerSpawnTypes();
    players = &world.createObject("PlayersManager").addComponent<PlayersManager>();
    input = &world.createObject("InputManager").addComponent<InputManager>();
    engine::SceneObject& rig = world.createObject("CameraRig");
    follow = &rig.addComponent<engine::FollowCamera>();
    // No damping, so the virtual camera stands at its exact place after a single frame and can be
    // compared with a small tolerance.
    follow->damping = {0, 0, 0};
    follow->cameraDistance = 10;
    engine::SceneObject& cameraObject = world.createObject("Main Camera", &rig);
    camera = &cameraObject.addComponent<engine::Camera>();
    target = &world.createObject("CameraTarget");
    controller = &world.createObject("CameraController").addComponent<CameraController>();
    controller->_inputManager = input;
    controller->_playersManager = players;
    controller->Camera = camera;
    controller->cameraTarget = target;
    // Selects body mode as the default; the track tests turn it off.
    controller->overrideTarget = true;
  }
  // Only creates the puppet. The test registers it itself, because the moment of registration is
  // part of what is tested.
  test::BehaviourTestHub& Puppet(const std::string& name, engine::Vector3 at) {
    auto& hub = world.createObject(name).addComponent<test::BehaviourTestHub>();
    hub.transform().setPosition(at);
    return hub;
  }
  void Frame(int count = 1) {
    for (int n = 0; n < count; ++n) world.runFrame(0.02f);
  }
  engine::Vector3 Target() const { return target->transform().position(); }

  engine::World world;
  PlayersManager* players = nullptr;
  InputManager* input = nullptr;
  engine::FollowCamera* follow = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* target = nullptr;
  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, WaitsForTheMainPlayerThenFollowsItsBody) {
  auto& hub = Puppet("Puppet", {2, 0, 4});
  // Without a main player the controller stays disabled and the target is not moved, however many
  // frames pass.
  Frame(3);
  EXPECT_FALSE(controller->enable);
  EXPECT_EQ(controller->_virtualCamera.get(), follow);  // found on the camera's parent
  EXPECT_EQ(Target(), engine::Vector3::zero());
  players->RegisterPlayer(&hub);
  EXPECT_TRUE(controller->enable);  // at once, in the same frame
  EXPECT_EQ(follow->follow.get(), &target->transform());
  Frame();
  EXPECT_EQ(Target(), engine::Vector3(2, 1, 4));  // the body centre
  hub.transform().setPosition({5, 0, 9});
  Frame();
  EXPECT_EQ(Target(), engine::Vector3(5, 1, 9));
  // The virtual camera frames the target from cameraDistance behind it.
  EXPECT_NEAR(engine::distance(follow->transform().position(), Target()), 10, 1e-3);
  // The steering vector is heard (and kept) from the hook-up on.
  input->EmitVectorFunc({0.3f, 0});
  EXPECT_EQ(controller->joystickVector, engine::Vector2(0.3f, 0));
}

TEST_F(CameraControllerTest, FollowOffHoldsTheBodyTargetButNotTheTrack) {
  auto& hub = Puppet("Puppet", {1, 0, 1});
  players->RegisterPlayer(&hub);
  Frame();
  controller->SetFollow(false);
  hub.transform().setPosition({3, 0, 6});
  Frame();
  // The puppet has moved on to {3, 0, 6}, but the target stays at the body centre of its old
  // position.
  EXPECT_EQ(Target(), engine::Vector3(1, 1, 1));
  controller->overrideTarget = false;  // track mode ignores the follow switch
  Frame();
  // Track mode takes only z from the puppet and leaves x and y at 0, so {3, 0, 6} gives {0, 0, 6}.
  EXPECT_EQ(Target(), engine::Vector3(0, 0, 6));
}

TEST_F(CameraControllerTest, TrackModeFollowsTheHindmostMainPlayer) {
  controller->overrideTarget = false;
  players->RegisterPlayer(&Puppet("Ahead", {4, 2, 5}));
  players->RegisterPlayer(&Puppet("Behind", {-3, 7, 3}));
  Frame();
  // The smaller z of 5 and 3 wins, and the x and y of that puppet are dropped.
  EXPECT_EQ(Target(), engine::Vector3(0, 0, 3));
}

TEST_F(CameraControllerTest, APlayerRegisteredBeforeTheRigStartedStillHooksUp) {
  auto& hub = Puppet("Puppet", {0, 0, 2});
  // Nobody registers after the controller has started, so the hook-up cannot depend on hearing a
  // later registration.
  players->RegisterPlayer(&hub);  // before the controller's first frame
  Frame();
  EXPECT_TRUE(controller->enable);
  EXPECT_EQ(Target(), engine::Vector3(0, 1, 2));
}

TEST_F(CameraControllerTest, ShakeJittersTheCameraThenRestoresIt) {
  // A z other than 0 shows both that the shake leaves depth alone and that the old position is
  // restored, not reset to the origin.
  camera->transform().setLocalPosition({0, 0, 0.5f});
  Frame();
  controller->CameraJittering();
  EXPECT_TRUE(controller->isShake);
  float largest = 0;
  bool moved = false;
  for (int n = 0; n < 10; ++n) {
    Frame();
    const engine::Vector3 p = camera->transform().localPosition();
    largest = std::max({largest, std::abs(p.x), std::abs(p.y)});
    moved = moved || p.x != 0 || p.y != 0;
    EXPECT_FLOAT_EQ(p.z, 0.5f);
    controller->CameraJittering();  // ignored while a shake runs
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(largest, 0.1f);
  // The loop took 0.2 s and this adds another 0.2 s. Had the calls in the loop restarted the
  // shake, it would still be running at the check below.
  Frame(10);  // 0.3 s have passed
  EXPECT_FALSE(controller->isShake);
  EXPECT_EQ(camera->transform().localPosition(), engine::Vector3(0, 0, 0.5f));
}

TEST_F(CameraControllerTest, ShakeIsFullForThreeQuartersThenFadesToNothing) {
  camera->transform().setLocalPosition({0, 0, 0.5f});
  // Gives the world a last frame time of 0.02 s, which the first shake step uses as soon as the
  // shake begins.
  Frame();
  controller->CameraJittering();  // its first step runs now, with the last frame's time
  float elapsed = 0, largestAtFull = 0;
  int steps = 0, stillSteps = 0;
  // The cap of 40 steps keeps the loop finite if the shake should fail to end.
  while (controller->isShake && steps < 40) {
    elapsed += 0.02f;
    ++steps;
    // Expected strength, worked out apart from the controller. At 0.22 s, 4 * 0.22 / 0.3 - 3 is
    // below 0 and clamps to 0, so the strength is 1; at 0.24 s it is 0.8, at 0.27 s it would be
    // 0.4, and from 0.3 s on it is 0.
    const float damping = 1 - std::clamp(4 * elapsed / 0.3f - 3, 0.0f, 1.0f);
    const engine::Vector3 p = camera->transform().localPosition();
    const float offset = std::max(std::abs(p.x), std::abs(p.y));
    // The small extra allows for rounding, which matters once the strength has reached 0.
    EXPECT_LE(offset, 0.1f * damping + 1e-6f) << "step " << steps << " at " << elapsed << " s";
    if (damping == 1) largestAtFull = std::max(largestAtFull, offset);
    if (damping == 0) ++stillSteps;
    Frame();
  }
  // 0.3 s at 0.02 s a step makes 15 steps.
  EXPECT_GE(steps, 15);
  // The upper bound alone would also accept a shake that is far too weak, so some step at full
  // strength must pass 0.06 of the allowed 0.1.
  EXPECT_GT(largestAtFull, 0.06f) << "full strength early on";
  EXPECT_GE(stillSteps, 1) << "the last step has faded to nothing";
  EXPECT_EQ(camera->transform().localPosition(), engine::Vector3(0, 0, 0.5f));
}

TEST_F(CameraControllerTest, SetCameraTargetRedirectsTheVirtualCamera) {
  players->RegisterPlayer(&Puppet("Puppet", {0, 0, 0}));
  engine::SceneObject& knot = world.createObject("RopeKnot");
  Frame();
  // The hook-up has already pointed the virtual camera at CameraTarget, so this checks a
  // replacement and not a first assignment.
  controller->SetCameraTarget(knot.transform());
  EXPECT_EQ(follow->follow.get(), &knot.transform());
}

}  // namespace
}  // namespace game
