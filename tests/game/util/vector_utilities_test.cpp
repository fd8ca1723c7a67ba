// Non-negative remainders and vector helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/util/my_math.h"
#include "game/util/vector_extensions.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(MyMath, RemainderIsNeverNegative) {
  struct Case {
    int x, m, expected;
  };
  // The % operator keeps the sign of the dividend, so -1 % 4 is -1 and needs 4 added to give 3.
  // For -4 the remainder is already 0 and must not become 4.
  for (const Case& c : {Case{-1, 4, 3}, Case{5, 4, 1}, Case{-4, 4, 0}, Case{-9, 4, 3}, Case{3, 4, 3}})
    EXPECT_EQ(MyMath::mod(c.x, c.m), c.expected) << c.x << " mod " << c.m;
  EXPECT_FLOAT_EQ(MyMath::mod(-0.5f, 2.0f), 1.5f);
  EXPECT_FLOAT_EQ(MyMath::mod(5.5f, 2.0f), 1.5f);
  EXPECT_DOUBLE_EQ(MyMath::mod(-7.25, 3.0), 1.75);
  // An integer remainder by zero is undefined in C++, so the function has to throw before it
  // divides.
  EXPECT_THROW(MyMath::mod(3, 0), std::domain_error);
}

TEST(VectorExtensions, ReturnModifiedCopies) {
  const Vector3 v{3, 0, 4};
  // The vector has length 5, so a magnitude of 10 doubles each component.
  const Vector3 scaled = VectorExtensions::WithMagnitude(v, 10);
  EXPECT_FLOAT_EQ(scaled.x, 6);
  EXPECT_FLOAT_EQ(scaled.z, 8);
  // A zero vector has no direction, and dividing by its length would give NaN. It stays zero
  // whatever magnitude is asked for.
  EXPECT_EQ(VectorExtensions::WithMagnitude(Vector3{}, 5), Vector3{});
  EXPECT_EQ(VectorExtensions::WithX(v, 9), (Vector3{9, 0, 4}));
  EXPECT_EQ(VectorExtensions::WithY(v, 9), (Vector3{3, 9, 4}));
  EXPECT_EQ(VectorExtensions::WithZ(v, 9), (Vector3{3, 0, 9}));
  EXPECT_EQ(VectorExtensions::WithX(Vector2{1, 2}, 7), (Vector2{7, 2}));
  EXPECT_EQ(VectorExtensions::WithY(Vector2{1, 2}, 7), (Vector2{1, 7}));
  EXPECT_FALSE(VectorExtensions::HasNaNComponent(v));
  EXPECT_TRUE(VectorExtensions::HasNaNComponent(Vector3{0, std::nanf(""), 0}));
  EXPECT_TRUE(VectorExtensions::HasNaNComponent(Vector2{std::nanf(""), 0}));
}

}  // namespace
}  // namespace game
