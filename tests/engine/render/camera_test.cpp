// Camera projections: world to screen, screen to rays, viewports, frustum planes, main camera.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "render_test_support.h"

using namespace engine;
using render_test::expectNear;

namespace {

// Projects known world points through a perspective or orthographic camera, turns pixels back into
// rays, and compares both with values worked out by hand. The fixture builds a new world for each
// test through settings(), which also resets the screen, so expectations start from 1280 x 720
// pixels. makeCamera places an object, adds the camera to it and hands back a reference that the
// test then tunes. Later tests replace the pixel space with a viewport rect or a target texture,
// test frustum planes, and follow which camera Camera::main() picks as cameras are disabled and
// destroyed.
struct CameraTest : ::testing::Test {
  World world{render_test::settings()};
  Camera& makeCamera(Vector3 position, Vector3 euler = {}, float fov = 90.0f) {
    SceneObject& o = world.createObject("Cam");
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    Camera& c = o.addComponent<Camera>();
    c.fieldOfView = fov;
    return c;
  }
};

TEST_F(CameraTest, WorldToScreenMapsKnownPointsOnA1280x720Screen) {
  // fov 90: at distance 10 the view spans y in [-10, 10] and x in [-10 a, 10 a].
  Camera& cam = makeCamera({0, 0, 0});
  const float a = 1280.0f / 720.0f;
  EXPECT_FLOAT_EQ(cam.aspect(), a);
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{0, 0, 10}, {640, 360, 10}},
      {{0, 10, 10}, {640, 720, 10}},          // top edge: y is up
      {{-10 * a, -10, 10}, {0, 0, 10}},       // bottom-left corner
      {{5 * a, 0, 5}, {1280, 360, 5}},        // right edge, nearer
      {{0, 0, -4}, {640, 360, -4}},           // behind: negative depth
  };
  // With fov 90 the half height equals the distance, so {5a, 0, 5} sits at the full half width 5a
  // and lands on x = 1280. The point behind the camera gets the same x and y as the one straight
  // ahead; only the sign of z tells them apart.
  for (const auto& c : cases) expectNear(cam.worldToScreenPoint(c.world), c.screen, 0.05f);
}

TEST_F(CameraTest, PlacementAndRotationMoveTheView) {
  // Turned 90 degrees about y the camera looks along +x; its right is -z.
  Camera& cam = makeCamera({1, 2, 3}, {0, 90, 0});
  expectNear(cam.worldToScreenPoint({6, 2, 3}), {640, 360, 5}, 0.05f);
  // One unit along the camera's right at depth 5, where the half width is 5a = 8.89: x comes to
  // about 640 + 640 / 8.89 = 712.
  const Vector3 right = cam.worldToScreenPoint({6, 2, 2});
  EXPECT_GT(right.x, 640.0f);
  // Scale does not change the view.
  cam.transform().setLocalScale({3, 3, 3});
  // If the view used the scale of 3, the depth would no longer be 5.
  expectNear(cam.worldToScreenPoint({6, 2, 3}), {640, 360, 5}, 0.05f);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndHitsWhatProjectsThere) {
  Camera& cam = makeCamera({0, 1, -5}, {30, 0, 0}, 60.0f);
  cam.nearClipPlane = 0.5f;
  const Ray centre = cam.screenPointToRay({640, 360, 0});
  // The ray starts 0.5 in front of the camera position, not at the position itself.
  expectNear(centre.origin, cam.transform().position() + cam.transform().forward() * 0.5f);
  expectNear(centre.direction, cam.transform().forward());
  for (Vector3 screen : {Vector3{0, 0, 0}, Vector3{1280, 720, 0}, Vector3{100, 600, 0}}) {
    const Ray ray = cam.screenPointToRay(screen);
    const Vector3 back = cam.worldToScreenPoint(ray.getPoint(7.0f));
    EXPECT_NEAR(back.x, screen.x, 0.05f);
    EXPECT_NEAR(back.y, screen.y, 0.05f);
    // back.z is the depth along the view direction, which for an off-centre ray is not the 7 units
    // travelled along it. The way back to the world therefore needs this depth.
    expectNear(cam.screenToWorldPoint({screen.x, screen.y, back.z}), ray.getPoint(7.0f), 1e-2f);
  }
}

TEST_F(CameraTest, OrthographicProjectionAndRays) {
  Camera& cam = makeCamera({0, 0, -10});
  cam.orthographic = true;
  cam.orthographicSize = 5;
  const float a = cam.aspect();
  // orthographicSize is half the view height, so 10 units span the viewport: y = 2 gives 0.5 + 2 /
  // 10 = 0.7. Depth is the distance from z = -10.
  expectNear(cam.worldToViewportPoint({3, 2, 0}), {0.5f + 3.0f / (10.0f * a), 0.7f, 10}, 1e-4f);
  const Ray ray = cam.viewportPointToRay({0.7f, 0.7f, 0});
  expectNear(ray.direction, Vector3::forward());
  // Orthographic rays are parallel, so the viewport position moves the origin instead of the
  // direction. 0.7 is 0.2 of the view off centre, which is 10 * 0.2 = 2 units up.
  expectNear(ray.origin, {2 * 5 * a * 0.2f, 2, -10 + cam.nearClipPlane}, 1e-3f);
}

TEST_F(CameraTest, ViewRectAndTargetTextureSetThePixelSpace) {
  Camera& cam = makeCamera({0, 0, 0});
  cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half of the screen
  EXPECT_FLOAT_EQ(cam.pixelWidth(), 640);
  // The view centre is the middle of the rect: 640 + 640 / 2 = 960.
  expectNear(cam.worldToScreenPoint({0, 0, 10}), {960, 360, 10}, 0.05f);
  expectNear(cam.screenToViewportPoint({960, 180, 2}), {0.5f, 0.25f, 2});
  expectNear(cam.viewportToScreenPoint({1, 1, 0}), {1280, 720, 0});

  cam.rect = {0, 0, 1, 1};
  cam.targetTexture = std::make_shared<RenderTexture>(32, 32);
  // The texture's 32 x 32 size now replaces the screen's, for the aspect as well as for pixel
  // positions.
  EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
  expectNear(cam.worldToScreenPoint({0, 0, 10}), {16, 16, 10}, 0.01f);

  cam.targetTexture.reset();
  Screen::setSize(800, 600);
  EXPECT_FLOAT_EQ(cam.aspect(), 800.0f / 600.0f);
  // The screen size is static state, so it is put back rather than left at 800 x 600.
  Screen::reset();
}

TEST_F(CameraTest, FrustumPlanesPointInsideInTheUsualOrder) {
  Camera& cam = makeCamera({0, 0, 0}, {}, 90.0f);
  cam.nearClipPlane = 1;
  cam.farClipPlane = 100;
  const auto planes = cam.frustumPlanes();
  const Vector3 inside{0, 0, 50};
  for (const Plane& p : planes) EXPECT_GT(p.getDistanceToPoint(inside), 0.0f);
  // Each point lies outside exactly the plane named.
  const float a = cam.aspect();
  struct Case {
    Vector3 point;
    FrustumPlane outside;
  } cases[] = {{{-20 * a, 0, 10}, kFrustumLeft}, {{20 * a, 0, 10}, kFrustumRight}, {{0, -20, 10}, kFrustumBottom},
               {{0, 20, 10}, kFrustumTop},      {{0, 0, 0.5f}, kFrustumNear},     {{0, 0, 150}, kFrustumFar}};
  for (const auto& c : cases) {
    for (int i = 0; i < 6; ++i) {
      // FrustumPlane values double as indices into planes. At z = 10 the half height is 10, so y =
      // 20 fails the top plane alone; comparing the six results also catches swapped planes.
      EXPECT_EQ(planes[i].getDistanceToPoint(c.point) < 0.0f, i == c.outside) << "plane " << i;
    }
  }
  // The near plane sits at distance 1, the far plane at 100.
  EXPECT_NEAR(planes[kFrustumNear].getDistanceToPoint({0, 0, 0}), -1.0f, 1e-3f);
  EXPECT_NEAR(planes[kFrustumFar].getDistanceToPoint({0, 0, 0}), 100.0f, 1e-2f);
  EXPECT_TRUE(testPlanesAABB(planes, Bounds{{0, 0, 10}, {1, 1, 1}}));
  EXPECT_FALSE(testPlanesAABB(planes, Bounds{{0, 0, -10}, {1, 1, 1}}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = makeCamera({0, 0, 0});
  Camera& first = makeCamera({0, 0, 0});
  Camera& second = makeCamera({0, 0, 0});
  first.object().setTag("MainCamera");
  second.object().setTag("MainCamera");
  // Both cameras are tagged and enabled, and the one created earlier wins; plain is older still
  // but has no tag.
  EXPECT_EQ(Camera::main(), &first);
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.object().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first.setEnabled(true);
  EXPECT_EQ(Camera::main(), &first);
  world.destroyImmediate(first.object());
  // second is still inactive, so destroying first leaves no candidate.
  EXPECT_EQ(Camera::main(), nullptr);

  plain.depth = 5;
  Camera& low = makeCamera({0, 0, 0});
  low.depth = -1;
  const auto all = Camera::allCameras();
  // Only plain and low are left, listed by rising depth: low comes first although it was created
  // last.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &low);
  EXPECT_EQ(all[1], &plain);
}

}  // namespace
