// Matrices (placement, inverse, camera projection) and frustum culling.
#include <gtest/gtest.h>

#include "math_test_util.h"

namespace engine {
namespace {

using test::near;

::testing::AssertionResult nearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = test::kTol) {
  // Compares by absolute difference, so tol must suit the size of the elements. The first element
  // out of range ends the loop, and the failure message shows both matrices whole.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(a(r, c) - b(r, c)) > tol) return ::testing::AssertionFailure() << a << "\nvs\n" << b;
  return ::testing::AssertionSuccess();
}

// Expected values come from plain vector operations: p is scaled to (0.6, -3.6, 2), turned by rot,
// then moved by pos. The uneven scale matters, because a uniform one would give the same result
// with scale and rotation swapped.
TEST(Matrix4x4, TrsPlacesScalesThenRotatesThenTranslates) {
  const Vector3 pos{1, 2, 3};
  const Quaternion rot = Quaternion::fromEuler(10, 70, -30);
  const Vector3 scl{2, 3, 0.5f};
  const Matrix4x4 m = Matrix4x4::trs(pos, rot, scl);
  const Vector3 p{0.3f, -1.2f, 4.0f};
  // A placement matrix has the bottom row (0, 0, 0, 1), so w stays 1 and the product with the
  // divide must agree with the 3x4 one. The vector product leaves the translation out.
  EXPECT_TRUE(near(m.multiplyPoint3x4(p), pos + rot * scale(scl, p)));
  EXPECT_TRUE(near(m.multiplyPoint(p), pos + rot * scale(scl, p)));
  EXPECT_TRUE(near(m.multiplyVector(p), rot * scale(scl, p)));
  // Column-major storage: the translation is the last column, elements 12..14.
  EXPECT_EQ(m.values[12], 1.0f);
  // Elements sit at row + 4 * column, so row 1 of column 3 is element 13.
  EXPECT_EQ(m.values[13], 2.0f);
  EXPECT_EQ(m.values[14], 3.0f);
  EXPECT_EQ(m.m(0, 3), 1.0f);
  EXPECT_EQ(m.transpose()(3, 0), 1.0f);
  // Factors apply from right to left. With the translation further to the right, pos itself would
  // be turned or scaled.
  EXPECT_TRUE(nearMatrix(Matrix4x4::translate(pos) * Matrix4x4::rotate(rot) * Matrix4x4::scale(scl), m));
}

TEST(Matrix4x4, InverseRoundTrips) {
  // Rotation with uneven scale rules out a shortcut that merely transposes the 3x3 part.
  const Matrix4x4 placement = Matrix4x4::trs({5, -2, 7}, Quaternion::fromEuler(33, 12, 250), {1.5f, 0.5f, 2});
  // A perspective matrix has a bottom row other than (0, 0, 0, 1), so inverting it takes the full
  // 4x4 method.
  const Matrix4x4 camera = Matrix4x4::perspective(60, 16.0f / 9.0f, 0.3f, 100) *
                           Matrix4x4::lookAt({1, 2, -10}, {0, 0, 0});
  for (const Matrix4x4& m : {placement, camera, Matrix4x4::identity()}) {
    EXPECT_TRUE(nearMatrix(m * m.inverse(), Matrix4x4::identity()));
    EXPECT_TRUE(nearMatrix(m.inverse() * m, Matrix4x4::identity()));
  }
  const Vector3 p{0.4f, -0.3f, 0.5f};  // clip space back to world and again
  // Both calls divide by w, so the homogeneous scale left by the inverse cancels and the starting
  // point comes back.
  EXPECT_TRUE(near(camera.multiplyPoint(camera.inverse().multiplyPoint(p)), p));
  EXPECT_NEAR(Matrix4x4::scale({2, 3, 4}).determinant(), 24.0f, 1e-5f);
  EXPECT_EQ(Matrix4x4::scale({1, 0, 1}).inverse(), Matrix4x4{});  // singular -> zero
}

TEST(Matrix4x4, PerspectiveLookAtProjectsTheTargetToScreenCentre) {
  const Vector3 eye{3, 4, -5};
  const Vector3 target{-2, 1, 6};
  const Matrix4x4 view = Matrix4x4::lookAt(eye, target, Vector3::up());
  const Matrix4x4 proj = Matrix4x4::perspective(60, 2.0f, 0.5f, 50);
  const Matrix4x4 vp = proj * view;

  // In view space the target is straight ahead at positive z.
  const Vector3 inView = view.multiplyPoint(target);
  EXPECT_TRUE(near(inView, {0, 0, distance(eye, target)}));
  const Vector3 ndc = vp.multiplyPoint(target);
  EXPECT_NEAR(ndc.x, 0.0f, 1e-4f);
  EXPECT_NEAR(ndc.y, 0.0f, 1e-4f);
  EXPECT_GT(ndc.z, -1.0f);
  EXPECT_LT(ndc.z, 1.0f);

  // Near and far planes map to -1 and +1; camera right and up map to +x and +y.
  const Quaternion camRot = Quaternion::lookRotation(target - eye);
  const Vector3 fwd = camRot * Vector3::forward();
  EXPECT_NEAR(vp.multiplyPoint(eye + fwd * 0.5f).z, -1.0f, 1e-4f);
  EXPECT_NEAR(vp.multiplyPoint(eye + fwd * 50.0f).z, 1.0f, 1e-3f);
  // The offsets follow the camera's own axes, because the view is tilted against the world's. A
  // mirrored axis would flip a sign here.
  EXPECT_GT(vp.multiplyPoint(target + camRot * Vector3::right()).x, 0.0f);
  EXPECT_GT(vp.multiplyPoint(target + camRot * Vector3::up()).y, 0.0f);
  // The top edge of a 60 degree field of view is at y = 1.
  const Vector3 topEdge = Vector3{0, std::tan(30 * kDeg2Rad), 1} * 10.0f;
  // The point is already in view space, so proj is used without the view. At depth 10 its height
  // is 10 * tan(30), about 5.77, exactly half the height of the view there.
  EXPECT_NEAR(proj.multiplyPoint(topEdge).y, 1.0f, 1e-4f);
  // Behind the camera w is negative.
  EXPECT_LT((vp * toVector4(eye - fwd, 1.0f)).w, 0.0f);

  // Degenerate: eye on target leaves only the translation.
  EXPECT_TRUE(nearMatrix(Matrix4x4::lookAt(eye, eye), Matrix4x4::translate(-eye)));
}

TEST(Frustum, PlanesPointInwardInTheStatedOrder) {
  // Camera at the origin looking down +z, 90 degree square view, near 1, far 100.
  const auto planes = calculateFrustumPlanes(Matrix4x4::perspective(90, 1, 1, 100) *
                                             Matrix4x4::lookAt(Vector3::zero(), Vector3::forward()));
  // In a 90 degree view each side plane leans 45 degrees from the axis, so its unit normal has two
  // parts of sqrt(0.5), about 0.707.
  const float s = std::sqrt(0.5f);
  EXPECT_TRUE(near(planes[kFrustumLeft].normal, {s, 0, s}));
  EXPECT_TRUE(near(planes[kFrustumRight].normal, {-s, 0, s}));
  EXPECT_TRUE(near(planes[kFrustumBottom].normal, {0, s, s}));
  EXPECT_TRUE(near(planes[kFrustumTop].normal, {0, -s, s}));
  EXPECT_TRUE(near(planes[kFrustumNear].normal, {0, 0, 1}));
  // The signed distance is dot(normal, point) + distance: the near plane gives z - 1 and the far
  // plane 100 - z, both positive between the two.
  EXPECT_NEAR(planes[kFrustumNear].distance, -1.0f, 1e-3f);
  EXPECT_TRUE(near(planes[kFrustumFar].normal, {0, 0, -1}));
  EXPECT_NEAR(planes[kFrustumFar].distance, 100.0f, 1e-2f);
  for (const Plane& p : planes) EXPECT_GT(p.getDistanceToPoint({0, 0, 10}), 0.0f);
  // At depth 10 the view reaches x = -10. The point at -20 gives 0.707 * (-20 + 10), about -7.07,
  // hence outside.
  EXPECT_LT(planes[kFrustumLeft].getDistanceToPoint({-20, 0, 10}), 0.0f);
  EXPECT_LT(planes[kFrustumTop].getDistanceToPoint({0, 20, 10}), 0.0f);
}

TEST(Frustum, AabbTestCullsOnlyBoxesOutsideAPlane) {
  const Vector3 eye{10, 2, 10};
  // The eye looks along +z from z = 10, so the near plane stands at z = 10.3 and the far plane at
  // z = 50.
  const auto planes = calculateFrustumPlanes(Matrix4x4::perspective(60, 1.5f, 0.3f, 40) *
                                             Matrix4x4::lookAt(eye, {10, 2, 30}));
  struct Case { Bounds box; bool visible; const char* what; };
  for (const Case& c : {
           // The second vector holds half sizes. The box straddling left reaches x = 2, while the
           // left edge of the view at z = 20 is 10 - 10 * tan(30) * 1.5, about 1.34, so part of it
           // is inside. Around the eye, a half size of 0.5 reaches past the near distance 0.3, and
           // 0.1 does not.
           Case{{{10, 2, 20}, {1, 1, 1}}, true, "straight ahead"},
           Case{{{10, 2, 0}, {1, 1, 1}}, false, "behind"},
           Case{{{10, 2, 60}, {1, 1, 1}}, false, "beyond far"},
           Case{{{10, 2, 49}, {1, 1, 10}}, true, "crossing far"},
           Case{{{-20, 2, 20}, {1, 1, 1}}, false, "far left"},
           Case{{{-3, 2, 20}, {5, 1, 1}}, true, "straddling left"},
           Case{{{10, 2, 10}, {0.5f, 0.5f, 0.5f}}, true, "around the eye, crossing near"},
           Case{{{10, 2, 10}, {0.1f, 0.1f, 0.1f}}, false, "around the eye, short of near"},
           Case{{{10, 30, 20}, {1, 1, 1}}, false, "above"},
       }) {
    EXPECT_EQ(testPlanesAABB(planes, c.box), c.visible) << c.what;
  }
}

}  // namespace
}  // namespace engine
