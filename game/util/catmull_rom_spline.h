#pragma once
// The uniform Catmull-Rom spline through the knots of a PathHolder, always closed: the
// segment i runs from knot i to knot i + 1 and is shaped by knots i - 1 and i + 2
// (indices wrap around). The curve passes through every knot.
//
// The length is measured once by sampling each segment every E of its parameter;
// the cumulative lengths of the samples map arc length to (segment, parameter).
#include <vector>

#include "engine/core/ref.h"
#include "game/util/i_spline.h"
#include "game/util/path_holder.h"

namespace game {

class CatmullRomSpline : public ISpline {
 public:
  // Throws ArgumentNullError("pathHolder") without a path holder.
  explicit CatmullRomSpline(PathHolder* pathHolder);

  double Length() override;
  int AmountOfPoints() const override;
  void SetAmountOfPoints(int) override {}  // the knots come from the path holder
  engine::Vector3 GetTangent(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                             engine::Vector3 p3) const override;
  engine::Vector3 GetWorldPosition(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                   engine::Vector3 p3) const override;
  // Position, unit tangent, normal = tangent x world up, binormal = normal x tangent.
  SplinePoint GetPoint(int i, float t) const override;
  // As GetPoint, with normal = tangent x Binormal.
  SplinePoint GetPoint(int i, float t, engine::Vector3 Binormal) const override;
  engine::Transform* GetKnot(int n) const override;
  // The point at an arc length, wrapped into [0, Length()).
  SplinePoint DistanceToPoint(double length) override;
  // The arc length stored for the sample at parameter t of segment i.
  double PointToDistance(int i, float t, Space space) override;

  engine::Ref<PathHolder> path_holder;
  bool isLooping = true;  // the curve is always closed
  std::vector<double> segment_length;                            // each segment's own length
  std::vector<double> segment_self_distance;                     // cumulative length at each segment's end
  std::vector<std::vector<double>> segment_self_child_distance;  // cumulative length at each sample

 private:
  void Measure();
  // The knot positions shaping segment i.
  void SegmentKnots(int i, engine::Vector3 (&p)[4]) const;
  SplinePoint Frame(int i, float t, engine::Vector3 (&p)[4]) const;
};

}  // namespace game
