// Closed Catmull-Rom splines over a path holder: knots per segment, passing through the
// knots, measured length, arc-length lookups, and the Spline component.
#include "game/util/catmull_rom_spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/util/argument_null_error.h"
#include "game/util/spline.h"
#include "game/util/util_types.h"

namespace game {
namespace {

using engine::Vector3;

void expectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A world with a path object whose PointsArray child holds the knots.
class SplineTest : public ::testing::Test {
 protected:
  // The order matters: types are registered before components are added, and the holder is given
  // its points object before SetPathPoints() reads the children. The knots are created in path
  // order, since the holder takes them in child order.
  void SetUp() override {
    registerUtilTypes();
    path = &world.createObject("Path");
    points = &world.createObject("Points", path);
    for (size_t i = 0; i < knots.size(); ++i) {
      auto& knot = world.createObject("Knot" + std::to_string(i), points);
      knot.transform().setPosition(knots[i]);
    }
    holder = &path->addComponent<PathHolder>();
    holder->PointsArray = &points->transform();
    holder->SetPathPoints();
  }

  engine::World world;
  // An irregular closed loop in the ground plane, with some height.
  std::vector<Vector3> knots{{0, 0, 0}, {4, 1, 0}, {5, 0, 3}, {-1, 2, 4}};
  engine::SceneObject* path = nullptr;
  engine::SceneObject* points = nullptr;
  PathHolder* holder = nullptr;
};

TEST_F(SplineTest, SegmentsUseTheFourSurroundingKnotsWrappingAround) {
  CatmullRomSpline spline(holder);
  ASSERT_EQ(spline.AmountOfPoints(), 4);
  struct Case {
    int segment;
    int k0, k1, k2, k3;
  };
  // Segment i runs from knot i to knot i + 1 and takes one more knot on either side for its shape,
  // all modulo 4. Segment 0 therefore starts with knot 3, and segment 3 ends with knots 0 and 1.
  for (const Case& c : {Case{0, 3, 0, 1, 2}, Case{1, 0, 1, 2, 3}, Case{3, 2, 3, 0, 1}}) {
    for (float t : {0.0f, 0.3f, 0.75f}) {
      const SplinePoint point = spline.GetPoint(c.segment, t);
      expectNear(point.position, spline.GetWorldPosition(t, knots[c.k0], knots[c.k1], knots[c.k2], knots[c.k3]));
      EXPECT_EQ(point.i, c.segment);
      EXPECT_EQ(point.t, t);
    }
  }
}

TEST_F(SplineTest, CurvePassesThroughEveryKnot) {
  CatmullRomSpline spline(holder);
  for (int i = 0; i < 4; ++i) {
    expectNear(spline.GetPoint(i, 0).position, knots[static_cast<size_t>(i)]);
    // The end of a segment is the start of the next. For i = 3 the remainder gives knot 0, which
    // closes the loop.
    expectNear(spline.GetPoint(i, 1).position, knots[static_cast<size_t>((i + 1) % 4)]);
  }
}

TEST_F(SplineTest, TheTangentIsTheCurvesDerivative) {
  CatmullRomSpline spline(holder);
  const Vector3 p0 = knots[3], p1 = knots[0], p2 = knots[1], p3 = knots[2];
  const float h = 1e-3f;
  // The list stops short of 1, because the tangent's parameter wraps there and would give the
  // start of the segment instead of its end.
  for (const float t : {0.0f, 0.2f, 0.5f, 0.8f, 0.95f}) {
    SCOPED_TRACE(t);
    // A central difference over 2h = 0.002. At t = 0 it samples t = -0.001, so GetWorldPosition()
    // has to continue the curve's polynomial outside 0 to 1 and not wrap as GetTangent() does.
    const Vector3 slope = (spline.GetWorldPosition(t + h, p0, p1, p2, p3) - spline.GetWorldPosition(t - h, p0, p1, p2, p3)) *
                          (1.0f / (2 * h));
    expectNear(spline.GetTangent(t, p0, p1, p2, p3), slope, 2e-3f);
  }
  // The parameter is taken modulo 1: a whole segment further is the same tangent.
  expectNear(spline.GetTangent(1.5f, p0, p1, p2, p3), spline.GetTangent(0.5f, p0, p1, p2, p3));
}

TEST_F(SplineTest, FrameIsOrthonormalWithTheNormalInTheGroundPlane) {
  CatmullRomSpline spline(holder);
  const SplinePoint p = spline.GetPoint(2, 0.4f);
  EXPECT_NEAR(p.tangent.length(), 1, 1e-5f);
  EXPECT_NEAR(p.normal.length(), 1, 1e-5f);
  EXPECT_NEAR(p.binormal.length(), 1, 1e-5f);
  EXPECT_NEAR(dot(p.tangent, p.normal), 0, 1e-5f);
  EXPECT_NEAR(dot(p.tangent, p.binormal), 0, 1e-5f);
  EXPECT_NEAR(p.normal.y, 0, 1e-5f);
  // The third argument is the direction crossed with the tangent to get the normal. The product
  // must be normalized, since its length is the sine of the angle between the two.
  const SplinePoint q = spline.GetPoint(2, 0.4f, Vector3::right());
  expectNear(q.normal, cross(q.tangent, Vector3::right()).normalized());
}

TEST_F(SplineTest, LengthMatchesADenseIntegrationAndIsMeasuredOnce) {
  CatmullRomSpline spline(holder);
  // The sum is kept in double, because 80,000 tiny chords added in float would gather visible
  // rounding errors.
  double dense = 0;
  for (int i = 0; i < 4; ++i) {
    Vector3 previous = spline.GetPoint(i, 0).position;
    for (int s = 1; s <= 20000; ++s) {
      const Vector3 next = spline.GetPoint(i, static_cast<float>(s) / 20000.0f).position;
      dense += distance(previous, next);
      previous = next;
    }
  }
  // Each segment's last sample lies just past its end knot (t reaches 1 in steps of E),
  // so the sampled length runs a little long, never short.
  const double length = spline.Length();
  EXPECT_GE(length, dense * 0.999);
  EXPECT_LE(length, dense * 1.005);
  ASSERT_EQ(spline.segment_self_distance.size(), 4u);
  // segment_self_distance is a running total, while segment_length holds each segment alone.
  // Lengths of 4, 3 and 5 would give totals of 4, 7 and 12, so the last total is the whole curve.
  EXPECT_DOUBLE_EQ(spline.segment_self_distance.back(), length);
  double sum = 0;
  for (size_t e = 0; e < 4; ++e) {
    sum += spline.segment_length[e];
    EXPECT_NEAR(spline.segment_self_distance[e], sum, 1e-9);
    // The samples inside a segment are also measured from the start of the curve, not of the
    // segment, so a segment's last sample equals its running total.
    EXPECT_DOUBLE_EQ(spline.segment_self_child_distance[e].back(), spline.segment_self_distance[e]);
    // Steps of 0.01 need 100 samples to reach 1, or 101 when float rounding leaves the hundredth
    // just below it.
    EXPECT_GE(spline.segment_self_child_distance[e].size(), 100u);
    EXPECT_LE(spline.segment_self_child_distance[e].size(), 101u);
  }
  // The moved knot would make the loop far longer, yet Length() keeps its first measurement. Code
  // that moves knots still gets the old length from this spline.
  holder->Path[1]->setPosition({40, 0, 0});
  EXPECT_EQ(spline.Length(), length);
}

TEST_F(SplineTest, DistanceLookupsWrapAroundTheCurve) {
  CatmullRomSpline spline(holder);
  const double total = spline.Length();
  // The full length wraps to distance 0, so the end of the loop is reported as its first knot.
  // Negative distances count back from the end, and whole laps are dropped.
  expectNear(spline.DistanceToPoint(total).position, knots[0]);
  expectNear(spline.DistanceToPoint(0).position, knots[0]);
  expectNear(spline.DistanceToPoint(-1.5).position, spline.DistanceToPoint(total - 1.5).position);
  expectNear(spline.DistanceToPoint(total * 2 + 1.0).position, spline.DistanceToPoint(1.0).position);
}

TEST_F(SplineTest, DistanceOfASegmentEndMapsToTheStartOfTheNextSegment) {
  CatmullRomSpline spline(holder);
  // The result is not needed, but the curve must be measured before its distance tables are read
  // directly.
  spline.Length();
  // The last segment is left out because its end is the full length, which wraps to segment 0 and
  // not to a segment 4.
  for (size_t e = 0; e + 1 < 4; ++e) {
    const SplinePoint p = spline.DistanceToPoint(spline.segment_self_distance[e]);
    EXPECT_EQ(p.i, static_cast<int>(e) + 1);
    expectNear(p.position, knots[e + 1], 1e-3f);
  }
  // Between two samples the point is the earlier sample's.
  const auto& samples = spline.segment_self_child_distance[2];
  // Sample 0 lies at t = 0.01, so sample 40 lies at 0.41. A distance halfway to sample 41 falls
  // back to it without interpolation.
  const SplinePoint mid = spline.DistanceToPoint((samples[40] + samples[41]) / 2);
  EXPECT_EQ(mid.i, 2);
  EXPECT_NEAR(mid.t, 0.41f, 1e-5f);
  // The opposite lookup goes up: 0.405 lies between the samples at 0.40 and 0.41, and the distance
  // of the later one is returned.
  EXPECT_DOUBLE_EQ(spline.PointToDistance(2, 0.405f, ISpline::Space::World), samples[40]);
}

TEST_F(SplineTest, SplineComponentBuildsOverItsObjectsPathHolder) {
  // The spline is there as soon as the component is added, so the path holder must already be on
  // the object, as SetUp() arranges.
  Spline& component = path->addComponent<Spline>();
  ASSERT_NE(component.spline, nullptr);
  EXPECT_EQ(component.pathHolder.get(), holder);
  EXPECT_EQ(component.spline->AmountOfPoints(), 4);

  engine::ScopedLogCapture log;
  // Without a holder the component still exists, with a null spline and a log line that names the
  // field. Building the curve directly from null throws instead.
  Spline& lonely = world.createObject("NoPath").addComponent<Spline>();
  EXPECT_EQ(lonely.spline, nullptr);
  bool named = false;
  for (const auto& line : log->lines()) named = named || line.find("pathHolder") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_THROW(CatmullRomSpline(nullptr), ArgumentNullError);
}

TEST_F(SplineTest, PathHolderTakesTheChildrenOfItsPointsObjectInOrder) {
  auto& other = world.createObject("Other");
  auto& otherHolder = other.addComponent<PathHolder>();
  // Adding the component alone gathers no knots, since PointsArray is not set yet; SetPathPoints()
  // fills the path. Two holders can share one points object.
  EXPECT_TRUE(otherHolder.Path.empty());
  otherHolder.PointsArray = &points->transform();
  otherHolder.SetPathPoints();
  ASSERT_EQ(otherHolder.Path.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(otherHolder.Path[i]->object().name(), "Knot" + std::to_string(i));
}

}  // namespace
}  // namespace game
