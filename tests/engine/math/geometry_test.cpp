// Planes, rays, bounds and colours.
#include <gtest/gtest.h>

#include "math_test_util.h"

namespace engine {
namespace {

using test::near;

// Pins down the geometric and colour conventions with values worked out by hand. The tests share
// no state; each builds its values directly and compares results, using near or EXPECT_NEAR where
// rounding may creep in. The plane cases rest on a signed distance of dot(normal, point) +
// distance, and the box cases on a centre with half-size extents.
TEST(Plane, ConstructorsAgreeOnNormalAndSignedDistance) {
  // The normal of length 2 must be normalised first. The plane y = 3 then has distance -3, and a
  // point at y = 5 gets 5 - 3 = 2.
  const Plane a(Vector3{0, 2, 0}, Vector3{5, 3, -1});  // y = 3
  const Plane b(Vector3::up(), -3.0f);
  // The order of the points picks the side the normal faces: (0,0,1) cross (1,0,0) is (0,1,0).
  // Swapping the last two points would turn it down.
  const Plane c(Vector3{0, 3, 0}, Vector3{0, 3, 1}, Vector3{1, 3, 0});
  for (const Plane& p : {a, b, c}) {
    EXPECT_TRUE(near(p.normal, Vector3::up())) << p;
    EXPECT_NEAR(p.distance, -3.0f, 1e-5f);
    EXPECT_NEAR(p.getDistanceToPoint({7, 5, 7}), 2.0f, 1e-5f);
    EXPECT_NEAR(p.getDistanceToPoint({7, 1, 7}), -2.0f, 1e-5f);
  }
  EXPECT_TRUE(a.getSide({0, 4, 0}));
  EXPECT_FALSE(a.getSide({0, 2, 0}));
  EXPECT_TRUE(near(a.closestPointOnPlane({1, 10, 2}), {1, 3, 2}));
  // Flipping negates both normal and distance, so the same plane stays in place and y = 5 reads -5
  // + 3 = -2.
  const Plane f = a.flipped();
  EXPECT_TRUE(near(f.normal, Vector3::down()));
  EXPECT_NEAR(f.getDistanceToPoint({0, 5, 0}), -2.0f, 1e-5f);
}

TEST(Plane, RaycastTellsHitParallelAndPointingAwayApart) {
  const Plane ground(Vector3::up(), Vector3::zero());
  float enter = 99.0f;

  // Ray normalises its direction, so enter is a length in world units: 5 here, not the 2.5 that a
  // direction of length 2 would give.
  EXPECT_TRUE(ground.raycast(Ray({0, 5, 0}, {0, -2, 0}), enter));
  EXPECT_NEAR(enter, 5.0f, 1e-5f);
  EXPECT_TRUE(ground.raycast(Ray({0, 5, 0}, {3, -4, 0}), enter));  // slanted: 5 / 0.8
  EXPECT_NEAR(enter, 6.25f, 1e-4f);

  // Setting enter back to 99 proves that a parallel ray writes 0 instead of leaving the old value.
  // A false result with a negative enter means the plane lies behind the ray.
  enter = 99.0f;
  EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
  EXPECT_EQ(enter, 0.0f);

  EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
  EXPECT_NEAR(enter, -5.0f, 1e-5f);  // negative: the plane is behind
  // From below, pointing down, also away.
  EXPECT_FALSE(ground.raycast(Ray({0, -2, 0}, {0, -1, 0}), enter));
  EXPECT_NEAR(enter, -2.0f, 1e-5f);
}

TEST(Ray, NormalisesDirection) {
  const Ray r({1, 1, 1}, {0, 0, 10});
  EXPECT_EQ(r.direction, Vector3::forward());
  EXPECT_TRUE(near(r.getPoint(2.5f), {1, 1, 3.5f}));
}

TEST(Bounds, GrowsAndAnswersContainment) {
  Bounds b = Bounds::fromMinMax({-1, 0, 2}, {3, 2, 4});
  EXPECT_EQ(b.center, (Vector3{1, 1, 3}));
  EXPECT_EQ(b.extents, (Vector3{2, 1, 1}));
  EXPECT_EQ(b.size(), (Vector3{4, 2, 2}));
  EXPECT_TRUE(b.contains({3, 2, 4}));  // on a corner
  EXPECT_FALSE(b.contains({3.01f, 2, 4}));

  b.encapsulate(Vector3{5, -1, 3});
  EXPECT_EQ(b.min(), (Vector3{-1, -1, 2}));
  EXPECT_EQ(b.max(), (Vector3{5, 2, 4}));
  // The braces take centre and extents, so this box spans -0.5 to 0.5 on each axis and only lowers
  // the minimum z, from 2 to -0.5.
  b.encapsulate(Bounds{{0, 0, 0}, {0.5f, 0.5f, 0.5f}});
  EXPECT_EQ(b.min(), (Vector3{-1, -1, -0.5f}));
  b.expand(2.0f);  // added to the size: one unit each side
  EXPECT_EQ(b.min(), (Vector3{-2, -2, -1.5f}));
  EXPECT_EQ(b.max(), (Vector3{6, 3, 5}));

  // Extents of 1 make the box 2 wide, from -1 to 1, so an equal box centred at x = 2 shares the
  // face x = 1.
  const Bounds unit{{0, 0, 0}, {1, 1, 1}};
  EXPECT_TRUE(unit.intersects({{2, 0, 0}, {1, 1, 1}}));  // touching faces
  EXPECT_FALSE(unit.intersects({{2.1f, 0, 0}, {1, 1, 1}}));
  EXPECT_TRUE(unit.intersects({{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));  // inside
  // Each axis is clamped on its own: 5 becomes 1, 0.5 stays and -3 becomes -1. A point inside
  // comes back unchanged.
  EXPECT_EQ(unit.closestPoint({5, 0.5f, -3}), (Vector3{1, 0.5f, -1}));
  EXPECT_EQ(unit.closestPoint({0.2f, 0.3f, 0.4f}), (Vector3{0.2f, 0.3f, 0.4f}));
}

TEST(Bounds, IntersectRay) {
  const Bounds box{{0, 0, 10}, {1, 1, 1}};
  struct Case { Ray ray; bool hit; float distance; const char* what; };
  // The box spans x and y from -1 to 1 and z from 9 to 11. The diagonal hit covers 4 units in x
  // and in z before reaching x = -1, z = 9, hence 4 * sqrt(2). The diagonal miss has left the x
  // slab at z = 6, before the z slab begins.
  for (const Case& c : {
           Case{Ray({0, 0, 0}, {0, 0, 1}), true, 9.0f, "head on"},
           Case{Ray({0.5f, 0.5f, 0}, {0, 0, 1}), true, 9.0f, "parallel to x and y slabs, inside them"},
           Case{Ray({2, 0, 0}, {0, 0, 1}), false, 0.0f, "parallel, outside the x slab"},
           Case{Ray({0, 0, 0}, {0, 0, -1}), false, 0.0f, "pointing away"},
           Case{Ray({0, 0, 10}, {1, 0, 0}), true, 0.0f, "from inside"},
           Case{Ray({-5, 0, 5}, {1, 0, 1}), true, 4.0f * std::sqrt(2.0f), "diagonal"},
           Case{Ray({-5, 0, 0}, {1, 0, 1}), false, 0.0f, "diagonal miss"},
       }) {
    float d = -1.0f;
    EXPECT_EQ(box.intersectRay(c.ray, &d), c.hit) << c.what;
    if (c.hit) {
      EXPECT_NEAR(d, c.distance, 1e-4f) << c.what;
    }
  }
  EXPECT_TRUE(box.intersectRay(Ray({0, 0, 0}, {0, 0, 1})));  // distance is optional
}

TEST(Color, ParsesHexAndInterpolates) {
  const auto red = Color::fromHex("#FF0000");
  ASSERT_TRUE(red.has_value());
  EXPECT_EQ(*red, Color::red());
  const auto half = Color::fromHex("#80ff0040");
  ASSERT_TRUE(half.has_value());
  // The digits are read as red, green, blue and alpha pairs: 0x80 is 128 and 0x40 is 64. Both
  // letter cases are accepted.
  EXPECT_NEAR(half->r, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(half->g, 1.0f);
  EXPECT_EQ(half->b, 0.0f);
  EXPECT_NEAR(half->a, 64 / 255.0f, 1e-6f);
  for (const char* bad : {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF00", "# FF0000"}) {
    EXPECT_FALSE(Color::fromHex(bad).has_value()) << '"' << bad << '"';
  }
  EXPECT_EQ((Color{0.2f, 0.4f, 0.6f}).a, 1.0f);
  EXPECT_EQ(lerp(Color::black(), Color::white(), 2.0f), Color::white());
  EXPECT_EQ(lerp(Color::black(), Color::white(), -1.0f), Color::black());
  EXPECT_EQ(Color::white() * Color::red(), Color::red());
  // Adding and scaling treat alpha like the other channels and do not clamp, so two opaque colours
  // sum to an alpha of 2.
  EXPECT_EQ(Color::red() + Color::green(), (Color{1, 1, 0, 2}));
  EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Color::clear().a, 0.0f);
}

}  // namespace
}  // namespace engine
