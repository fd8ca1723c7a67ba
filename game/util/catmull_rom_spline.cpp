/*
 * Evaluates a closed spline through the path holder's knots and converts between arc length and
 * curve position. SegmentKnots gathers the four knots around a segment, and Frame turns them into
 * a position and unit tangent to which the GetPoint overloads add a normal and binormal. The first
 * call to Length fills the cumulative tables that DistanceToPoint and PointToDistance search. The
 * tables are kept once the total is nonzero, so knots moved later don't change the measured
 * lengths.
 */
#include "game/util/catmull_rom_spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "game/util/argument_null_error.h"
#include "game/util/my_math.h"

namespace game {

using engine::Vector3;

CatmullRomSpline::CatmullRomSpline(PathHolder* pathHolder) : path_holder(pathHolder) {
  if (!pathHolder) throw ArgumentNullError("pathHolder");
}

int CatmullRomSpline::AmountOfPoints() const {
  const PathHolder* holder = path_holder.get();
  return holder ? static_cast<int>(holder->Path.size()) : 0;
}

engine::Transform* CatmullRomSpline::GetKnot(int n) const {
  const PathHolder* holder = path_holder.get();
  if (!holder || n < 0 || n >= static_cast<int>(holder->Path.size())) return nullptr;
  return holder->Path[static_cast<size_t>(n)].get();
}

Vector3 CatmullRomSpline::GetWorldPosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) const {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // At t = 0 this reduces to p1 and at t = 1 to p2, which is why neighbouring segments meet at the
  // knots.
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 CatmullRomSpline::GetTangent(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) const {
  const float u = std::fmod(t, 1.0f);
  return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                 3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * (u * u));
}

void CatmullRomSpline::SegmentKnots(int i, Vector3 (&p)[4]) const {
  const int n = AmountOfPoints();
  for (int k = 0; k < 4; ++k) {
    // Wrapping closes the curve: with four knots, segment 0 uses knots 3, 0, 1 and 2. The
    // remainder throws for n = 0, so callers have to rule out an empty path first.
    const engine::Transform* knot = GetKnot(MyMath::mod(i - 1 + k, n));
    p[k] = knot ? knot->position() : Vector3{};
  }
}

SplinePoint CatmullRomSpline::Frame(int i, float t, Vector3 (&p)[4]) const {
  SplinePoint point;
  point.position = GetWorldPosition(t, p[0], p[1], p[2], p[3]);
  point.tangent = GetTangent(t, p[0], p[1], p[2], p[3]).normalized();
  point.i = i;
  point.t = t;
  return point;
}

SplinePoint CatmullRomSpline::GetPoint(int i, float t) const {
  if (AmountOfPoints() == 0) return {};
  Vector3 p[4];
  SegmentKnots(i, p);
  SplinePoint point = Frame(i, t, p);
  // A tangent parallel to world up makes this cross product zero; the overload with a Binormal
  // lets the caller choose another reference direction.
  point.normal = cross(point.tangent, Vector3::up()).normalized();
  point.binormal = cross(point.normal, point.tangent).normalized();
  return point;
}

SplinePoint CatmullRomSpline::GetPoint(int i, float t, Vector3 Binormal) const {
  if (AmountOfPoints() == 0) return {};
  Vector3 p[4];
  SegmentKnots(i, p);
  SplinePoint point = Frame(i, t, p);
  point.normal = cross(point.tangent, Binormal).normalized();
  point.binormal = cross(point.normal, point.tangent).normalized();
  return point;
}

double CatmullRomSpline::Length() {
  if (_length == 0 && AmountOfPoints() > 0) Measure();
  return _length;
}

void CatmullRomSpline::Measure() {
  const int n = AmountOfPoints();
  segment_length.clear();
  segment_self_distance.clear();
  segment_self_child_distance.clear();
  Vector3 previous;
  for (int e = 0; e < n; ++e) {
    Vector3 p[4];
    SegmentKnots(e, p);
    // Seeded only once: later segments continue from the last sample of the one before.
    if (e == 0) previous = GetWorldPosition(0.0f, p[0], p[1], p[2], p[3]);
    double own = 0;
    std::vector<double> samples;
    float t = 0;
    do {
      // E must be positive, since the loop ends only when t reaches 1.
      t += E;
      const Vector3 sample = GetWorldPosition(t, p[0], p[1], p[2], p[3]);
      const double step = distance(previous, sample);
      // The total is built up in place, so Measure relies on _length being 0 on entry, as Length
      // ensures.
      _length += step;
      own += step;
      // Samples count from the start of the whole curve, not of the segment, so one wrapped
      // distance can be looked up in both tables.
      samples.push_back(_length);
      previous = sample;
    } while (t < 1.0f);
    segment_self_child_distance.push_back(std::move(samples));
    segment_self_distance.push_back(_length);
    segment_length.push_back(own);
  }
}

SplinePoint CatmullRomSpline::DistanceToPoint(double length) {
  const double total = Length();
  if (total <= 0) return GetPoint(0, 0.0f);
  const double wrapped = MyMath::mod(length, total);
  // The first entry past the distance: a distance between two entries falls in the
  // later one, and one that equals an entry's end falls at the start of the next.
  auto firstAfter = [wrapped](const std::vector<double>& list) {
    const auto it = std::upper_bound(list.begin(), list.end(), wrapped);
    // The limit covers a distance equal to the total, which rounding can produce when a tiny
    // negative length is wrapped.
    return std::min(static_cast<int>(it - list.begin()), static_cast<int>(list.size()) - 1);
  };
  // With segment ends at 4, 7 and 10, a distance of 12 wraps to 2 and picks segment 0, while 5
  // picks segment 1.
  const int a = firstAfter(segment_self_distance);
  const int b = firstAfter(segment_self_child_distance[static_cast<size_t>(a)]);
  // Entry b was sampled at the end of its step, so E * b is where that step starts; the result
  // isn't interpolated within the step.
  return GetPoint(a, E * static_cast<float>(b));
}

double CatmullRomSpline::PointToDistance(int i, float t, Space) {
  if (Length() <= 0) return 0;
  const auto& samples = segment_self_child_distance[static_cast<size_t>(MyMath::mod(i, AmountOfPoints()))];
  const int index = std::clamp(static_cast<int>(std::floor(t / E)), 0, static_cast<int>(samples.size()) - 1);
  return samples[static_cast<size_t>(index)];
}

}  // namespace game
