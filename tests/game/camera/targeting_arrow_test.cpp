// The targeting arrow: level while far, tilting towards the target's height as it comes
// close, and its show and hide timing and events.
#include "game/camera/targeting_arrow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "game/camera/camera_types.h"

namespace game {
namespace {

// Drives a real arrow component inside a small world and checks two separate things: the rotation
// it computes towards a target, and the moments at which it shows and hides its model. The
// rotation tests call the component directly and run no frames, while the timing test advances the
// world in 0.1 s steps. The fixture counts the show and hide events, so a test can tell one long
// showing from two short ones.
class TargetingArrowTest : public ::testing::Test {
 protected:
  TargetingArrowTest() {
    registerCameraTypes();
    // With these two values the expected tilt is easy to work out: at distance 2.5 the arrow is
    // halfway into the lock range, so it tilts 0.5 * 40 = 20 degrees.
    settings->disableVerticalLockDistance = 5;
    settings->maxVerticalAngle = 40;
    engine::SceneObject& root = world.createObject("TargetingArrow");
    arrow = &root.addComponent<TargetingArrow>();
    arrow->settings = settings;
    model = &world.createObject("Model");
    model->transform().setParent(&root.transform());
    // The model starts inactive, so finding it active later proves that Show switched it on.
    model->setActive(false);
    arrow->arrowTransform = &model->transform();
    target = &world.createObject("Target");
    arrow->SetLookTarget(&target->transform());
    arrow->OnArrowShow.subscribe(this, [this] { ++shown; });
    arrow->OnArrowHide.subscribe(this, [this] { ++hidden; });
  }
  // The arrow's pitch in degrees: positive when it points up.
  float Pitch(const engine::Quaternion& rotation) {
    // The angle to the flattened forward vector has no sign, so the sign is taken from forward.y.
    const engine::Vector3 forward = rotation * engine::Vector3::forward();
    return engine::angle(engine::Vector3{forward.x, 0, forward.z}, forward) * (forward.y >= 0 ? 1.0f : -1.0f);
  }
  void Seconds(float seconds) {
    // The small slack absorbs rounding in the summed time, which could otherwise add a frame:
    // Seconds(4) runs 40 frames, not 41.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.runFrame(0.1f);
  }

  engine::World world;
  std::shared_ptr<TargetingArrowSettings> settings = std::make_shared<TargetingArrowSettings>();
  TargetingArrow* arrow = nullptr;
  engine::SceneObject* model = nullptr;
  engine::SceneObject* target = nullptr;
  int shown = 0;
  int hidden = 0;
};

TEST_F(TargetingArrowTest, FarAwayItStaysLevelWhateverTheTargetsHeight) {
  for (float height : {-4.0f, 0.0f, 6.0f}) {
    target->transform().setPosition({0, height, 10});
    EXPECT_NEAR(Pitch(arrow->GetRotationToTarget()), 0, 0.01f) << height;
  }
}

TEST_F(TargetingArrowTest, AtHalfTheLockDistanceItTiltsHalfTheMaximumTowardsTheTarget) {
  // Only the horizontal 2.5 sets the expected amount of tilt; the height of 3 decides just its
  // direction.
  target->transform().setPosition({0, 3, 2.5f});
  EXPECT_NEAR(Pitch(arrow->GetRotationToTarget()), 20, 0.05f) << "up to a higher target";
  target->transform().setPosition({0, -3, 2.5f});
  EXPECT_NEAR(Pitch(arrow->GetRotationToTarget()), -20, 0.05f) << "down to a lower one";
}

TEST_F(TargetingArrowTest, ASecondShowRestartsTheTimeWithoutHidingInBetween) {
  target->transform().setPosition({0, 0, 10});
  arrow->Show(10);
  EXPECT_TRUE(model->activeSelf());
  Seconds(4);
  arrow->Show(10);
  // This is 13.8 s after the first show, so a timer that had not been restarted would already have
  // hidden the model.
  Seconds(9.8f);
  EXPECT_TRUE(model->activeSelf());
  EXPECT_EQ(hidden, 0);
  Seconds(0.4f);
  EXPECT_FALSE(model->activeSelf()) << "10 s after the second show";
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
  arrow->Hide();
  EXPECT_EQ(hidden, 2) << "hiding a hidden arrow still says so";
}

}  // namespace
}  // namespace game
