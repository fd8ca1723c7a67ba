// Vectors: zero-safety, angles, non-overshooting steps, the axis conventions.
#include <gtest/gtest.h>

#include "math_test_util.h"

namespace engine {
namespace {

using test::near;

// Checks the vector functions on small inputs whose results can be worked out by hand. Zero-length
// input runs through the tests as a rule of its own: it has no direction, so normalizing gives
// zero, angles give 0 and projecting onto it gives zero. The stepping tests feed each result back
// in as the next start, which shows both that the target is reached and that it isn't passed.
// Angles are in degrees, but rotateTowards on vectors takes its step in radians.
TEST(Vector, NormalizeIsZeroSafe) {
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  // A length of 1e-7 counts as zero, so rounding noise isn't blown up into a direction.
  EXPECT_EQ((Vector3{1e-7f, 0.0f, 0.0f}).normalized(), Vector3::zero());
  EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
  EXPECT_EQ(Vector4{}.normalized(), Vector4{});
  Vector3 v{3.0f, 0.0f, 4.0f};
  v.normalize();
  EXPECT_TRUE(near(v, {0.6f, 0.0f, 0.8f}));
  EXPECT_FLOAT_EQ((Vector3{3.0f, 0.0f, 4.0f}).length(), 5.0f);
  EXPECT_FLOAT_EQ((Vector3{3.0f, 0.0f, 4.0f}).sqrLength(), 25.0f);
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(cross(Vector3::up(), Vector3::forward()), Vector3::right());
  // In 2D the cross product is the number a.x * b.y - a.y * b.x, here 1 * 1 - 0 * 0. Its sign is
  // positive for a counter-clockwise turn from a to b.
  EXPECT_EQ(cross(Vector2::right(), Vector2::up()), 1.0f);
  EXPECT_EQ(cross(Vector2::up(), Vector2::right()), -1.0f);
}

TEST(Vector, AnglesAreUnsignedDegreesAndZeroForZeroVectors) {
  struct Case { Vector3 a, b; float expected; };
  for (const Case& c : {Case{Vector3::forward(), Vector3::right(), 90.0f},
                        Case{Vector3::forward(), Vector3::back(), 180.0f},
                        Case{{1, 1, 0}, {1, 0, 0}, 45.0f},
                        Case{{2, 0, 0}, {5, 0, 0}, 0.0f},
                        Case{Vector3::zero(), Vector3::right(), 0.0f},
                        Case{{-1, -1, -1}, Vector3::zero(), 0.0f}}) {
    EXPECT_NEAR(angle(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
  }
  EXPECT_NEAR(angle(Vector2{1, 0}, Vector2{-1, 1}), 135.0f, 1e-4f);
  EXPECT_EQ(angle(Vector2{}, Vector2{-1, -1}), 0.0f);
  // From +x to -y is a clockwise quarter turn, hence the minus.
  EXPECT_NEAR(signedAngle(Vector2{1, 0}, Vector2{0, -1}), -90.0f, 1e-4f);
  // The sign follows angleAxis: +90 about up turns forward onto right.
  EXPECT_NEAR(signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
  EXPECT_NEAR(signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
}

TEST(Vector, MoveTowardsNeverOvershoots) {
  const Vector3 target{1.0f, 2.0f, 2.0f};  // length 3
  // A step of 1.5 covers half of the length 3, so the result is half of the target.
  EXPECT_TRUE(near(moveTowards(Vector3::zero(), target, 1.5f), {0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(moveTowards(Vector3::zero(), target, 3.5f), target);
  Vector3 v;
  // Four steps of 0.7 reach 2.8 and the fifth covers the last 0.2. The other fifteen start on the
  // target and must not move off it.
  for (int i = 0; i < 20; ++i) {
    v = moveTowards(v, target, 0.7f);
    EXPECT_LE(distance(Vector3::zero(), v), 3.0f + 1e-5f);
  }
  EXPECT_EQ(v, target);
  EXPECT_EQ(moveTowards(Vector2{}, Vector2{3, 4}, 10.0f), (Vector2{3, 4}));
  // The distance is 5, so a step of 1 covers a fifth of (3, 4).
  EXPECT_TRUE(near(moveTowards(Vector2{}, Vector2{3, 4}, 1.0f), Vector2{0.6f, 0.8f}));
}

TEST(Vector, RotateTowardsStepsAngleAndLengthWithoutOvershoot) {
  const float quarter = kPi / 2;
  // 45 degrees of a 90 degree turn, length 1 -> 2 limited to +0.5.
  const Vector3 half = rotateTowards(Vector3::forward(), Vector3::right() * 2.0f, quarter / 2, 0.5f);
  // The two limits work separately: direction stops halfway at the diagonal, while length goes
  // from 1 to 1.5.
  EXPECT_TRUE(near(half, Vector3{1, 0, 1}.normalized() * 1.5f));
  // Large steps land exactly on the target.
  EXPECT_TRUE(near(rotateTowards(Vector3::forward(), Vector3::right() * 2.0f, 10.0f, 10.0f), {2, 0, 0}));
  // Opposite directions still turn (about some perpendicular axis).
  const Vector3 opp = rotateTowards(Vector3::forward(), Vector3::back(), quarter, 0.0f);
  // A cross product of opposite vectors is zero and gives no axis, so just the angle turned is
  // checked. The length limit of 0 keeps the length at 1.
  EXPECT_NEAR(angle(opp, Vector3::forward()), 90.0f, 1e-3f);
  EXPECT_NEAR(opp.length(), 1.0f, 1e-5f);
  // Repeated steps converge without passing the target.
  const Vector3 target = Vector3{-1, 1, 0}.normalized() * 3.0f;
  // The start is 90 degrees from the target, about 1.571 radians or 16 steps of 0.1. The length
  // grows from 1 to 3 in 20 steps, so 40 are enough for both.
  Vector3 v = Vector3::forward();
  float lastAngle = 180.0f;
  for (int i = 0; i < 40; ++i) {
    v = rotateTowards(v, target, 0.1f, 0.1f);
    const float a = angle(v, target);
    EXPECT_LE(a, lastAngle + 1e-3f);
    EXPECT_LE(v.length(), 3.0f + 1e-5f);
    lastAngle = a;
  }
  EXPECT_TRUE(near(v, target));
  // A zero vector has no direction: it moves like moveTowards.
  EXPECT_TRUE(near(rotateTowards(Vector3::zero(), Vector3::up() * 3.0f, 0.1f, 1.0f), Vector3::up()));
}

TEST(Vector, LerpClampsAndProjectionsDecompose) {
  const Vector3 a{0, 0, 0}, b{2, 4, 6};
  EXPECT_EQ(lerp(a, b, 1.5f), b);
  EXPECT_EQ(lerp(a, b, -1.0f), a);
  EXPECT_EQ(lerpUnclamped(a, b, 1.5f), (Vector3{3, 6, 9}));
  EXPECT_EQ(lerp(Vector2{}, Vector2{2, 2}, 2.0f), (Vector2{2, 2}));

  const Vector3 v{3, 4, 5};
  const Vector3 n{0, 2, 0};
  // n has length 2, so the projection must divide by dot(n, n): 8 / 4 * n = (0, 4, 0). Leaving
  // that out would give four times too much.
  EXPECT_TRUE(near(project(v, n), {0, 4, 0}));
  // This is what remains of v after the projection, so the two results add up to v.
  EXPECT_TRUE(near(projectOnPlane(v, n), {3, 0, 5}));
  EXPECT_EQ(project(v, Vector3::zero()), Vector3::zero());
  EXPECT_TRUE(near(reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
  EXPECT_TRUE(near(clampMagnitude({0, 0, 10}, 2.0f), {0, 0, 2}));
  // A vector under the limit keeps its length; the clamp doesn't stretch it.
  EXPECT_EQ(clampMagnitude({0, 0, 1}, 2.0f), (Vector3{0, 0, 1}));
  EXPECT_EQ(min(Vector3{1, 5, 3}, Vector3{4, 2, 6}), (Vector3{1, 2, 3}));
  EXPECT_EQ(max(Vector3{1, 5, 3}, Vector3{4, 2, 6}), (Vector3{4, 5, 6}));
  EXPECT_EQ(scale(Vector3{1, 2, 3}, Vector3{2, 3, 4}), (Vector3{2, 6, 12}));
  // xz keeps the ground-plane parts and drops y, whereas toVector2 drops z.
  EXPECT_EQ(xz(Vector3{1, 2, 3}), (Vector2{1, 3}));
  EXPECT_EQ(toVector2(Vector3{1, 2, 3}), (Vector2{1, 2}));
}

}  // namespace
}  // namespace engine
