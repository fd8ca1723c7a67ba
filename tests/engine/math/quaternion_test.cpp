// Quaternions: Euler z-x-y composition and [0, 360) read-back, product order,
// look rotations, clamped interpolation and non-overshooting turns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "math_test_util.h"

namespace engine {
namespace {

using test::near;
using test::sameRotation;

// Checks quaternion rotation from single-axis turns up to stepped and interpolated motion. The
// three one-axis helpers build rotations by angle and axis, and the tests use them as the
// reference for Euler composition, look rotations and blends. Most comparisons go through
// sameRotation and not through components, because q and -q describe the same rotation. The later
// tests cover input with no unique answer, such as gimbal lock, opposite directions and zero
// vectors, and one compares slerpUnclamped bit for bit with a full spherical formula written out
// here.
Quaternion yaw(float deg) { return Quaternion::angleAxis(deg, Vector3::up()); }
Quaternion pitch(float deg) { return Quaternion::angleAxis(deg, Vector3::right()); }
Quaternion roll(float deg) { return Quaternion::angleAxis(deg, Vector3::forward()); }

TEST(Quaternion, AxisRotationsFollowTheEngineConventions) {
  // Positive angles turn forward onto right for yaw, forward onto down for pitch and right onto up
  // for roll. A sign change in any of them would mirror what is built on these helpers.
  EXPECT_TRUE(near(yaw(90) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(near(pitch(90) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(near(roll(90) * Vector3::right(), Vector3::up()));
  EXPECT_TRUE(near(Quaternion::fromEuler(0, 90, 0) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(near(Quaternion::fromEuler(90, 0, 0) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(near(Quaternion::identity() * Vector3{1, 2, 3}, {1, 2, 3}));
  // A default-constructed quaternion is a usable rotation, not four zeros.
  EXPECT_EQ(Quaternion{}, Quaternion::identity());
  // A zero axis names no direction, so the angle is ignored.
  EXPECT_EQ(Quaternion::angleAxis(30, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, ProductAppliesRightOperandFirst) {
  const Quaternion a = yaw(90), b = pitch(90);
  // b first: forward -> down, then the yaw leaves down alone.
  EXPECT_TRUE(near((a * b) * Vector3::forward(), Vector3::down()));
  // With the operands swapped the yaw goes first: forward becomes right, and the pitch about right
  // leaves it there.
  EXPECT_TRUE(near((b * a) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(near((a * b) * Vector3{1, 2, 3}, a * (b * Vector3{1, 2, 3})));
  EXPECT_TRUE(sameRotation(a * inverse(a), Quaternion::identity()));
  // Undoing a product means undoing the last rotation first, so the inverses appear in reverse
  // order.
  EXPECT_TRUE(sameRotation(inverse(a * b), inverse(b) * inverse(a)));
}

TEST(Quaternion, EulerComposesZThenXThenY) {
  const Quaternion q = Quaternion::fromEuler(30, 45, 60);
  // The rightmost factor applies first, which makes the order roll, pitch, yaw.
  EXPECT_TRUE(sameRotation(q, yaw(45) * pitch(30) * roll(60)));
  EXPECT_TRUE(sameRotation(Quaternion::fromEuler(Vector3{30, 45, 60}), q));
  // These angles come back unchanged because x lies within -90..90 and the other two within
  // 0..360. Other inputs may return as a different triple for the same rotation.
  EXPECT_TRUE(near(q.euler(), {30, 45, 60}));
}

TEST(Quaternion, EulerReadsBackInZeroTo360) {
  struct Case { Vector3 in, out; };
  for (const Case& c : {
           // Negative angles gain a full turn (-10 becomes 350) and whole turns drop out (725 - 2
           // * 360 = 5). An x of 100 is past the pole, so it returns as 180 - 100 = 80 with y and
           // z both turned by 180.
           Case{{0, 0, 0}, {0, 0, 0}},
           Case{{-10, 0, 0}, {350, 0, 0}},
           Case{{0, -90, 0}, {0, 270, 0}},
           Case{{10, -20, -30}, {10, 340, 330}},
           Case{{0, 200, 0}, {0, 200, 0}},
           Case{{0, 360, 0}, {0, 0, 0}},
           Case{{0, 0, 725}, {0, 0, 5}},
           Case{{100, 0, 0}, {80, 180, 180}},  // x folds into [-90, 90]
           Case{{90, 30, 0}, {90, 30, 0}},     // gimbal lock: all of it in y
           Case{{-90, 0, 0}, {270, 0, 0}},
       }) {
    const Vector3 e = Quaternion::fromEuler(c.in).euler();
    // 360 and 0 are the same angle; compare on the circle.
    const Vector3 diff{deltaAngle(e.x, c.out.x), deltaAngle(e.y, c.out.y), deltaAngle(e.z, c.out.z)};
    // The differences are measured the short way round, so a reading of 359.999 where 0 is
    // expected counts as about 0.001 off, not 360.
    EXPECT_TRUE(near(diff, Vector3::zero(), 2e-3f)) << "in " << c.in << " got " << e;
  }
}

TEST(Quaternion, EulerRoundTripsEverywhereIncludingNearGimbalLock) {
  // The x values crowd around -90 and 90, where y and z turn about the same line and can't be told
  // apart. With 6 y and 4 z values this gives 360 combinations.
  const float xs[] = {-180, -135, -90.01f, -90, -89.99f, -45, 0, 1e-3f, 45, 89.9f, 89.999f, 90, 90.001f, 135, 179};
  const float ys[] = {-170, -30, 0, 0.5f, 120, 359.9f};
  const float zs[] = {-100, 0, 10, 200};
  for (float x : xs) {
    for (float y : ys) {
      for (float z : zs) {
        const Quaternion q = Quaternion::fromEuler(x, y, z);
        const Vector3 e = q.euler();
        for (float a : {e.x, e.y, e.z}) {
          EXPECT_GE(a, 0.0f);
          // The upper bound is strict. A tiny negative angle such as -1e-6 plus 360 rounds to
          // exactly 360 in float, so adding a turn isn't enough to stay in range.
          EXPECT_LT(a, 360.0f);
        }
        // The triples may differ, so the read-back is turned into a rotation again and compared as
        // such.
        EXPECT_TRUE(sameRotation(Quaternion::fromEuler(e), q)) << "euler " << Vector3{x, y, z} << " -> " << e;
      }
    }
  }
}

TEST(Quaternion, AngleAxisRoundTrips) {
  float deg = 0;
  Vector3 axis;
  // The axis goes in with length sqrt(14) and must come out with length 1.
  Quaternion::angleAxis(73, Vector3{1, 2, 3}).toAngleAxis(deg, axis);
  EXPECT_NEAR(deg, 73, 1e-3f);
  EXPECT_TRUE(near(axis, Vector3{1, 2, 3}.normalized()));
  // No rotation has no axis of its own, yet callers still get a unit vector and never a zero one.
  Quaternion::identity().toAngleAxis(deg, axis);
  EXPECT_EQ(deg, 0.0f);
  EXPECT_NEAR(axis.length(), 1.0f, 1e-6f);
  EXPECT_NEAR(angle(yaw(10), yaw(55)), 45.0f, 1e-3f);
  // From -170 to 170 is 340 degrees one way and 20 the other; the smaller one counts.
  EXPECT_NEAR(angle(yaw(-170), yaw(170)), 20.0f, 1e-3f);
  EXPECT_NEAR(angle(yaw(30), yaw(30)), 0.0f, 1e-3f);
}

TEST(Quaternion, LookRotationFacesForwardAndHandlesDegenerateInput) {
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::right()), yaw(90)));
  // The length of the direction has no effect. Facing exactly backwards must resolve to a half
  // turn about up.
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation({0, 0, -3}), yaw(180)));
  EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());

  const Vector3 dir = Vector3{1, 2, -3}.normalized();
  const Quaternion q = Quaternion::lookRotation(dir * 5.0f, Vector3::up());
  EXPECT_TRUE(near(q * Vector3::forward(), dir));
  EXPECT_NEAR(dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);  // no roll
  EXPECT_GT(dot(q * Vector3::up(), Vector3::up()), 0.0f);

  // A custom up rolls the rotation.
  EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right()));

  // Forward parallel to up (or a zero up) must still be a valid rotation facing forward.
  for (Vector3 f : {Vector3::up(), Vector3::down(), Vector3{0, 7, 0}}) {
    // Here the cross product of up and forward is zero, so it can't supply the right axis and
    // another one has to be chosen.
    for (Vector3 up : {Vector3::up(), Vector3::zero()}) {
      const Quaternion p = Quaternion::lookRotation(f, up);
      // A NaN would fail this check too, so it also catches a division by a zero-length axis.
      EXPECT_NEAR(dot(p, p), 1.0f, 1e-5f);
      EXPECT_TRUE(near(p * Vector3::forward(), f.normalized())) << f;
    }
  }
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
  struct Case { Vector3 from, to; };
  // Opposite pairs have a zero cross product, so any perpendicular axis is a valid choice and just
  // the turned vector is checked. The last pair differs in length alone and needs no turn.
  for (const Case& c : {Case{Vector3::forward(), Vector3::right()}, Case{{1, 2, 3}, {-3, 0, 1}},
                        Case{Vector3::forward(), Vector3::back()}, Case{Vector3::right(), Vector3::left()},
                        Case{Vector3::up(), Vector3::down()}, Case{{0, 0, 2}, {0, 0, 5}}}) {
    const Quaternion q = Quaternion::fromToRotation(c.from, c.to);
    EXPECT_TRUE(near(q * c.from.normalized(), c.to.normalized())) << c.from << " -> " << c.to;
  }
  EXPECT_TRUE(sameRotation(Quaternion::fromToRotation(Vector3::forward(), Vector3::right()), yaw(90)));
  EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, InterpolationClampsAndTakesTheShortPath) {
  const Quaternion a = yaw(10), b = yaw(100);
  EXPECT_TRUE(sameRotation(slerp(a, b, 0.5f), yaw(55)));
  EXPECT_TRUE(sameRotation(slerp(a, b, 1.5f), slerp(a, b, 1.0f)));
  EXPECT_TRUE(sameRotation(slerp(a, b, 1.5f), b));
  EXPECT_TRUE(sameRotation(slerp(a, b, -1.0f), a));
  // Without the clamp the turn runs on past b: 10 + 1.5 * 90 = 145.
  EXPECT_TRUE(sameRotation(slerpUnclamped(a, b, 1.5f), yaw(145)));
  EXPECT_TRUE(sameRotation(lerp(a, b, 1.5f), b));
  EXPECT_TRUE(sameRotation(lerp(a, b, -1.0f), a));
  EXPECT_TRUE(sameRotation(lerp(a, b, 0.5f), yaw(55)));  // symmetric case is exact

  // The same rotation with flipped sign must not send interpolation the long way.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(sameRotation(slerp(a, negB, 0.5f), yaw(55)));
  EXPECT_TRUE(sameRotation(lerp(a, negB, 0.5f), yaw(55)));
  // The short arc from -170 to 170 spans 20 degrees through 180. Averaging the angles would give
  // 0, the opposite heading.
  EXPECT_TRUE(sameRotation(slerp(yaw(-170), yaw(170), 0.5f), yaw(180)));

  // Nearly equal inputs stay finite and unit length.
  const Quaternion s = slerp(a, yaw(10.0001f), 0.3f);
  // The inputs are 0.0001 degrees apart, so the sine of the angle between them is almost zero and
  // dividing by it would be unstable.
  EXPECT_NEAR(dot(s, s), 1.0f, 1e-5f);
}

// The spherical weights, worked out in full, without the shortcut at the ends.
Quaternion sphericalBlend(Quaternion a, Quaternion b, float t) {
  // Needs inputs that are clearly apart: for equal ones sinTheta is 0 and the weights become
  // undefined.
  float cosTheta = dot(a, b);
  // A negative dot means b lies on the far side, so its sign is flipped to take the short arc.
  const float signB = cosTheta < 0.0f ? -1.0f : 1.0f;
  cosTheta *= signB;
  const float theta = std::acos(cosTheta), sinTheta = std::sin(theta);
  // At t = 0 the weights are 1 and 0, at t = 1 they are 0 and 1.
  const float wa = std::sin((1.0f - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
  const float wbSigned = signB * wb;
  return Quaternion{a.x * wa + b.x * wbSigned, a.y * wa + b.y * wbSigned, a.z * wa + b.z * wbSigned, a.w * wa + b.w * wbSigned}
      .normalized();
}

// A blend held at either end skips the trigonometry; the result must be the same to the bit.
TEST(Quaternion, InterpolationAtEitherEndIsTheSphericalResultToTheBit) {
  struct Case { Quaternion a, b; };
  const Quaternion slightlyLong{0.1f, 0.7f, -0.2f, 0.69f};  // not quite unit, as a product of rotations is
  // The cases cover what a shortcut could miss. The negated yaw(170) gives a negative dot, so b
  // must come back with its sign flipped. The slightly long input has a squared length of 1.0161
  // and must still be normalized. The last case has a negative zero component.
  for (const Case& c : {Case{yaw(10), yaw(100)}, Case{Quaternion::fromEuler(30, -40, 75), Quaternion::fromEuler(-5, 120, 10)},
                        Case{yaw(10), Quaternion{-yaw(170).x, -yaw(170).y, -yaw(170).z, -yaw(170).w}},
                        Case{slightlyLong, Quaternion::fromEuler(0, 0, 90)}, Case{Quaternion{0, -0.0f, 0, 1}, yaw(80)}}) {
    for (float t : {0.0f, -0.0f, 1.0f}) {
      const Quaternion fast = slerpUnclamped(c.a, c.b, t), full = sphericalBlend(c.a, c.b, t);
      // Comparing bytes is stricter than ==, which treats 0 and -0 as equal.
      EXPECT_EQ(0, std::memcmp(&fast, &full, sizeof(Quaternion))) << c.a << " " << c.b << " t=" << t;
    }
  }
}

TEST(Quaternion, RotateTowardsNeverOvershoots) {
  const Quaternion from = Quaternion::identity(), to = Quaternion::fromEuler(0, 90, 0);
  EXPECT_NEAR(angle(from, rotateTowards(from, to, 10.0f)), 10.0f, 1e-3f);
  // A step larger than the angle left ends on the target instead of passing it.
  EXPECT_EQ(rotateTowards(from, to, 1000.0f), to);
  EXPECT_EQ(rotateTowards(to, to, 5.0f), to);
  Quaternion q = Quaternion::fromEuler(20, -40, 70);
  float last = angle(q, to);
  // Two rotations are at most 180 degrees apart and 30 steps of 7 allow 210, so the target must be
  // reached. The later steps check that it then stays there.
  for (int i = 0; i < 30; ++i) {
    q = rotateTowards(q, to, 7.0f);
    const float remaining = angle(q, to);
    EXPECT_LE(remaining, last + 1e-3f);
    last = remaining;
  }
  EXPECT_TRUE(sameRotation(q, to));
}

}  // namespace
}  // namespace engine
