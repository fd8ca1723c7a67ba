// The spring drag on real Bullet bodies: the drag routine's timing, the body's drag
// values, gliding the point over time, the snap routine and one drag after another.
#include "game/input/drag_control.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"
#include "engine/tween/tweener.h"
#include "game/input/input_types.h"

namespace game {
namespace {

// Each test gets its own world with one DragControl and one ball, "Hand", resting at (0, 1, 0).
// The tests start a drag, run whole frames and then look at the drag's mode, its point and the
// body's drag values. No input is scripted; the drag methods are called directly.
class DragControlTest : public ::testing::Test {
 protected:
  // Static because it runs while the world member is being initialised, before the fixture is
  // complete. The types are registered and the shared physics settings reset before a world exists
  // that could use them.
  static engine::WorldSettings Settings() {
    registerInputTypes();
    engine::registerPhysicsTypes();
    engine::Physics::resetSettings();
    engine::WorldSettings s;
    // With frames of 0.02 s this gives two physics steps per frame.
    s.fixedDeltaTime = 0.01f;
    return s;
  }
  DragControlTest() : world(Settings()), physics(engine::installPhysics(world)) {
    engine::installTweens(world);
    drag = &world.createObject("DragControl").addComponent<DragControl>();
    drag->dragMode = DragMode::None;
    body = &Ball("Hand", {0, 1, 0});
    Frame();  // the drag control makes its dragger before the first frame
  }
  ~DragControlTest() override { engine::Physics::resetSettings(); }

  // Without gravity a ball moves only when the drag moves it. The values 0.3 and 0.07 differ from
  // the 5 and 2 set during a drag, so a test can tell whether a body got its own values back.
  engine::Rigidbody& Ball(const std::string& name, engine::Vector3 at) {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<engine::SphereCollider>().setRadius(0.1f);
    auto& b = o.addComponent<engine::Rigidbody>();
    b.setUseGravity(false);
    b.setDrag(0.3f);
    b.setAngularDrag(0.07f);
    return b;
  }
  void Frame(int count = 1) {
    for (int n = 0; n < count; ++n) world.runFrame(kFrame);
  }
  static constexpr float kFrame = 1.0f / 50;

  // Declared before physics, because members are initialised in this order and installPhysics
  // needs a finished world.
  engine::World world;
  engine::PhysicsWorld& physics;
  DragControl* drag = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(DragControlTest, StartDragConnectsAKinematicDraggerAndHeavierDrag) {
  ASSERT_TRUE(drag->m_SpringJoint);
  EXPECT_EQ(drag->m_SpringJoint->object().name(), "Rigidbody dragger");
  EXPECT_TRUE(drag->m_SpringJoint->body()->isKinematic());
  drag->StartDrag(*body);
  EXPECT_EQ(drag->DraggingBody(), body);
  EXPECT_EQ(drag->m_SpringJoint->spring, 100);
  EXPECT_EQ(drag->m_SpringJoint->damper, 5);
  EXPECT_FLOAT_EQ(drag->m_SpringJoint->maxDistance, 0.1f);
  EXPECT_EQ(body->drag(), 5);
  EXPECT_EQ(body->angularDrag(), 2);
  EXPECT_EQ(drag->dragMode, DragMode::Procedural);
  // The point starts at the body's own position, so starting a drag does not by itself haul the
  // body anywhere.
  EXPECT_EQ(drag->newDragPosition, engine::Vector3(0, 1, 0));
}

TEST_F(DragControlTest, EndDragLetsGoOneFrameLaterAndOnlyThenReadsNone) {
  drag->StartDrag(*body);
  Frame(3);
  drag->EndDrag();
  // EndDrag only asks for the end. The mode and the heavier drag stay until the next frame, so
  // code that reads the mode right after EndDrag still sees a running drag.
  EXPECT_EQ(drag->dragMode, DragMode::Procedural);
  EXPECT_EQ(body->drag(), 5);
  Frame();
  EXPECT_EQ(drag->dragMode, DragMode::None);
  EXPECT_FLOAT_EQ(body->drag(), 0.3f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 0.07f);
  EXPECT_EQ(drag->DraggingBody(), nullptr);
}

TEST_F(DragControlTest, SetPositionOverTimeHaulsTheBodyAndEndsByItself) {
  drag->StartDrag(*body);
  drag->SetPositionOverTime({2, 1, 0}, 1);
  Frame(25);  // half way
  EXPECT_EQ(drag->dragMode, DragMode::Procedural);
  EXPECT_GT(drag->newDragPosition.x, 0.5f);  // on its way (the tweens' default ease)
  EXPECT_LT(drag->newDragPosition.x, 1.9f);
  // Now 49 frames, or 0.98 s, have passed, just short of the one second asked for. Three more make
  // 1.04 s, which leaves room for the glide to end and for the release one frame later.
  Frame(24);
  EXPECT_NE(drag->dragMode, DragMode::None);  // not before the second is up
  Frame(3);
  EXPECT_EQ(drag->dragMode, DragMode::None);
  EXPECT_NEAR(drag->newDragPosition.x, 2, 1e-4);
  // The spring pulled the body most of the way (it stops pulling within 0.1).
  EXPECT_GT(body->transform().position().x, 1.5f);
}

TEST_F(DragControlTest, SnapWithTheHandAlreadyThereEndsAfterTwoFrames) {
  engine::SceneObject& target = world.createObject("Target");
  // Only 0.05 from the hand, near enough for the snap to count as finished without moving.
  target.transform().setPosition({0.05f, 1, 0});
  drag->StartDrag(*body);
  // The routine's first step runs in the calling frame, the second in the next one.
  drag->SnapToTransformOverTime(body->object(), target, 10, 2);
  EXPECT_TRUE(drag->dragActivated);
  Frame();
  // The snap clears dragActivated first. The mode follows a frame later, as after any EndDrag.
  EXPECT_FALSE(drag->dragActivated);
  Frame();
  EXPECT_EQ(drag->dragMode, DragMode::None);
}

TEST_F(DragControlTest, SnapMovesThePointAtThresholdSpeedUntilTheTimeLimit) {
  engine::SceneObject& target = world.createObject("Target");
  target.transform().setPosition({10, 1, 0});
  drag->StartDrag(*body);
  drag->SnapToTransformOverTime(body->object(), target, 10, 2);
  Frame(10);  // eleven steps (one in the calling frame) of 0.02 s at 2 units per second
  // 11 steps * 0.02 s * 2 units per second = 0.44.
  EXPECT_NEAR(drag->newDragPosition.x, 0.44f, 0.01);
  EXPECT_GT(body->velocity().x, 0);  // pulled by the spring and pushed by the snap force
  // 105 frames make 2.1 s. At 2 units per second the point has covered only about 4 of the 10
  // units, so the time limit ends the snap and not its arrival.
  Frame(95);
  EXPECT_FALSE(drag->dragActivated);  // two seconds passed
}

TEST_F(DragControlTest, ASecondDragGivesTheFirstBodyBack) {
  engine::Rigidbody& other = Ball("Other", {3, 1, 0});
  drag->StartDrag(*body);
  Frame(2);
  drag->StartDrag(other);
  // No frame has run since the second StartDrag: the handover gives the first body its values back
  // at once, unlike EndDrag.
  EXPECT_FLOAT_EQ(body->drag(), 0.3f);
  EXPECT_EQ(other.drag(), 5);
  EXPECT_EQ(drag->DraggingBody(), &other);
  drag->EndDrag();
  Frame(2);
  EXPECT_FLOAT_EQ(other.drag(), 0.3f);
  EXPECT_EQ(drag->dragMode, DragMode::None);
}

TEST_F(DragControlTest, ASecondDragStopsTheFirstDragsGlideAndSnap) {
  engine::SceneObject& target = world.createObject("Target");
  target.transform().setPosition({10, 1, 0});
  // Both motions last half a second and would end the drag by themselves if left alone.
  const std::function<void()> firstDragsMotion[] = {
      [&] { drag->SetPositionOverTime({2, 1, 0}, 0.5f); },
      [&] { drag->SnapToTransformOverTime(body->object(), target, 10, 0.5f); },
  };
  for (const auto& motion : firstDragsMotion) {
    drag->StartDrag(*body);
    motion();
    // 0.1 s of the 0.5 s, so the motion is still under way when the second drag starts.
    Frame(5);
    engine::Rigidbody& other = Ball("Other", {-3, 1, 0});
    drag->StartDrag(other);
    Frame(50);  // well past the end of the first drag's motion
    // A motion left over from the first drag would have ended this one or moved its point by now.
    // The point must still be exactly where the second body was picked up.
    EXPECT_EQ(drag->dragMode, DragMode::Procedural);
    EXPECT_EQ(drag->DraggingBody(), &other);
    EXPECT_EQ(drag->newDragPosition, engine::Vector3(-3, 1, 0));
    drag->EndDrag();
    Frame(2);
    // Stops the test here if the drag is still on, since the next round needs a fresh start.
    ASSERT_EQ(drag->dragMode, DragMode::None);
  }
}

TEST_F(DragControlTest, AnInactiveOrDisabledDragControlRefusesTheDragWithAnError) {
  // Two ways to switch it off: the component alone, or the whole object it sits on.
  const std::function<void(bool)> switches[] = {
      [&](bool on) { drag->setEnabled(on); },
      [&](bool on) { drag->object().setActive(on); },
  };
  for (const auto& turn : switches) {
    turn(false);
    // Made anew in each round, so the count of 2 stands for the two StartDrag forms of this round
    // alone.
    engine::ScopedLogCapture log;
    drag->StartDrag(*body);
    drag->StartDrag({5, 5, 5}, *body);
    EXPECT_EQ(log->count("DragControl 'DragControl' is inactive or disabled: cannot drag 'Hand'"), 2u);
    EXPECT_FALSE(drag->dragActivated);
    EXPECT_EQ(drag->DraggingBody(), nullptr);
    EXPECT_FLOAT_EQ(body->drag(), 0.3f);
    turn(true);
    // A refused drag must not be remembered and begin once the control is back on.
    Frame();
    EXPECT_EQ(drag->dragMode, DragMode::None);
    EXPECT_EQ(drag->DraggingBody(), nullptr);
  }
}

TEST_F(DragControlTest, DisablingMidDragReleasesTheBody) {
  drag->StartDrag(*body);
  Frame();
  drag->setEnabled(false);
  // Checked without running a frame: a disabled control cannot wait for its next frame to let go,
  // so the release happens within setEnabled.
  EXPECT_FLOAT_EQ(body->drag(), 0.3f);
  EXPECT_EQ(drag->dragMode, DragMode::None);
  EXPECT_EQ(drag->DraggingBody(), nullptr);
}

}  // namespace
}  // namespace game
