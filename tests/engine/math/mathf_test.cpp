// Scalar helpers: the conventions gameplay code leans on.
#include <gtest/gtest.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Fixes the edge behaviour of the scalar helpers for wrapping, angles, interpolation, stepping and
// rounding. The tests are independent calls with literal inputs, many chosen at a boundary where
// the result has to fall on one definite side, such as below 360 or at +180.
TEST(Mathf, ConstantsMatchTheirDefinitions) {
  EXPECT_EQ(kTwoPi, 6.2831855f);
  EXPECT_FLOAT_EQ(90.0f * kDeg2Rad, kPi / 2);
  EXPECT_FLOAT_EQ(kPi * kRad2Deg, 180.0f);
  EXPECT_TRUE(std::isinf(kInfinity) && kInfinity > 0);
}

TEST(Mathf, NonNegativeModWrapsNegatives) {
  struct Case { int a, b, expected; };
  // The % operator in C++ keeps the sign of the dividend, so -1 % 3 is -1 and needs 3 added to
  // give 2. Exact multiples such as -3 must still give 0, not 3, and a modulus of 0 gives 0, where
  // a plain integer % would be undefined.
  for (const Case& c : {Case{7, 3, 1}, Case{-1, 3, 2}, Case{-3, 3, 0}, Case{-4, 3, 2}, Case{0, 5, 0},
                        Case{-7, 7, 0}, Case{5, 0, 0}}) {
    EXPECT_EQ(nonNegativeMod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
  }
  struct FCase { float a, b, expected; };
  for (const FCase& c : {FCase{370.0f, 360.0f, 10.0f}, FCase{-10.0f, 360.0f, 350.0f}, FCase{-720.0f, 360.0f, 0.0f},
                         FCase{-0.5f, 2.0f, 1.5f}}) {
    EXPECT_NEAR(nonNegativeMod(c.a, c.b), c.expected, 1e-4f) << c.a << " mod " << c.b;
  }
  // -tiny + 360 rounds to 360 in float; the result must still be below b.
  const float r = nonNegativeMod(-1e-6f, 360.0f);
  EXPECT_GE(r, 0.0f);
  EXPECT_LT(r, 360.0f);
}

TEST(Mathf, AnglesWrapIntoTheirRanges) {
  EXPECT_NEAR(deltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
  EXPECT_NEAR(deltaAngle(10.0f, 350.0f), -20.0f, 1e-4f);
  EXPECT_NEAR(deltaAngle(0.0f, 180.0f), 180.0f, 1e-4f);  // (-180, 180]: +180, not -180
  // The raw difference is -180, just outside the range, so a half turn counts as positive in
  // either direction.
  EXPECT_NEAR(deltaAngle(180.0f, 0.0f), 180.0f, 1e-4f);
  EXPECT_NEAR(deltaAngle(0.0f, 720.0f + 90.0f), 90.0f, 1e-4f);

  EXPECT_NEAR(atan2Deg360(1.0f, 0.0f), 90.0f, 1e-4f);
  EXPECT_NEAR(atan2Deg360(-1.0f, 0.0f), 270.0f, 1e-4f);
  EXPECT_NEAR(atan2Deg360(0.0f, -1.0f), 180.0f, 1e-4f);
  EXPECT_NEAR(atan2Deg360(-1e-3f, 1.0f), 360.0f - 1e-3f * kRad2Deg, 1e-3f);
  // The angle is a tiny negative number, and adding 360 to it rounds to exactly 360 in float,
  // which the range excludes.
  EXPECT_LT(atan2Deg360(-1e-9f, 1.0f), 360.0f);

  EXPECT_NEAR(repeat(-1.0f, 4.0f), 3.0f, 1e-6f);
  // Both helpers take the short way across 0: from 350 to 10 is +20. A step of 5 gives 355, and
  // halfway gives 350 + 10 = 360, which lerpAngle does not wrap to 0.
  EXPECT_NEAR(moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  EXPECT_NEAR(lerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
}

TEST(Mathf, InterpolationClamps) {
  EXPECT_EQ(lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(lerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_EQ(inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // A reversed range works too: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_EQ(inverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  EXPECT_EQ(inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);  // degenerate range, no NaN
  EXPECT_EQ(clamp(5, 0, 3), 3);
  EXPECT_EQ(clamp(-0.5f, 0, 1), 0.0f);  // int bounds adopt the value's type
  EXPECT_EQ(min(2.5f, 1), 1.0f);
  EXPECT_EQ(max(-3, 2), 2);
  EXPECT_EQ(abs(-7), 7);
  EXPECT_EQ(abs(-0.25f), 0.25f);
  EXPECT_EQ(smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(smoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
  EXPECT_NEAR(smoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(moveTowards(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_EQ(moveTowards(0.0f, 1.0f, 5.0f), 1.0f);
  EXPECT_EQ(moveTowards(0.0f, -1.0f, 5.0f), -1.0f);
  EXPECT_EQ(moveTowards(1.0f, 1.0f, 0.0f), 1.0f);
  float v = 0.0f;
  // Three steps reach about 0.9 and the fourth lands on the target itself. The exact comparison
  // holds because the last step returns the target rather than a rounded sum, and the remaining
  // steps stay there.
  for (int i = 0; i < 10; ++i) v = moveTowards(v, 1.0f, 0.3f);
  EXPECT_EQ(v, 1.0f);
}

TEST(Mathf, RoundingAndSigns) {
  // Flooring goes towards negative infinity; a plain cast to int would give 0.
  EXPECT_EQ(floorToInt(-0.5f), -1);
  EXPECT_EQ(floorToInt(1.999f), 1);
  EXPECT_EQ(ceilToInt(1.001f), 2);
  EXPECT_EQ(roundToInt(1.6f), 2);
  EXPECT_EQ(roundToInt(-1.6f), -2);
  EXPECT_EQ(roundToInt(2.5f), 2);  // halves to even
  EXPECT_EQ(roundToInt(3.5f), 4);
  // Zero counts as positive, so callers cannot rely on sign to detect it.
  EXPECT_EQ(sign(0.0f), 1.0f);
  EXPECT_EQ(sign(-2.0f), -1.0f);
  EXPECT_TRUE(isNaN(std::nanf("")));
  EXPECT_FALSE(isNaN(kInfinity));
  EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
  // The tolerance grows with the size of the values: 0.5 is negligible at a million, while 0.001
  // is a real difference at 1.
  EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(approximately(1.0f, 1.001f));
}

}  // namespace
}  // namespace engine
