// The off-screen indicator's geometry: where a line toward the player enters a real
// camera's view, and the 2D segment crossing.
#include "game/camera/offscreen_indicator.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/camera/camera_types.h"

namespace game {
namespace {

class FrustumEntry : public ::testing::Test {
 protected:
  FrustumEntry() {
    registerCameraTypes();
    camera = &world.createObject("Camera").addComponent<engine::Camera>();
  }
  bool Enter(engine::Vector3 from, engine::Vector3 toward) {
    ray = engine::Ray(from, toward - from);
    return OffscreenIndicator::GetFrustumLineIntersection(camera->frustumPlanes(), ray, {1, 1, 1}, d1, d2);
  }

  engine::World world{engine::WorldSettings{}};
  engine::Camera* camera = nullptr;
  engine::Ray ray;
  float d1 = 0, d2 = 0;
};

TEST_F(FrustumEntry, ALineFromTheRightEntersTheViewAtItsRightEdge) {
  ASSERT_TRUE(Enter({60, 0, 20}, {0, 0, 20}));
  EXPECT_LT(d1, d2);
  const engine::Vector3 entry = camera->worldToViewportPoint(ray.getPoint(d1));
  EXPECT_NEAR(entry.x, 1.0f, 0.01f);
  EXPECT_NEAR(entry.y, 0.5f, 0.01f);
  // It leaves through the left edge.
  EXPECT_NEAR(camera->worldToViewportPoint(ray.getPoint(d2)).x, 0.0f, 0.01f);
}

TEST_F(FrustumEntry, ALineFromAboveEntersAtTheTopEdge) {
  ASSERT_TRUE(Enter({0, 40, 20}, {0, 0, 20}));
  EXPECT_NEAR(camera->worldToViewportPoint(ray.getPoint(d1)).y, 1.0f, 0.01f);
}

TEST_F(FrustumEntry, ALineThatPassesBesideTheViewHasNoEntry) {
  // Upright, far to the right of the view: it crosses the top and bottom planes' lines
  // but never meets the frustum.
  EXPECT_FALSE(Enter({60, -50, 10}, {60, 50, 10}));
}

TEST(SegmentCrossing, CrossesWithinBothSegmentsOnly) {
  const struct {
    engine::Vector2 a, b, c, d;
    bool crosses;
    engine::Vector2 at;
  } cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
      {{0, 0}, {4, 0}, {1, -1}, {1, 3}, true, {1, 0}},
      {{0, 0}, {2, 2}, {1, 0}, {3, 2}, false, {}},   // parallel
      {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {}},   // the lines meet beyond both ends
      {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false, {}},  // beyond the first segment's end
  };
  for (const auto& c : cases) {
    engine::Vector2 point{-9, -9};
    EXPECT_EQ(OffscreenIndicator::LineSegmentsIntersection(c.a, c.b, c.c, c.d, point), c.crosses);
    if (c.crosses) {
      EXPECT_NEAR(point.x, c.at.x, 1e-5f);
      EXPECT_NEAR(point.y, c.at.y, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace game
