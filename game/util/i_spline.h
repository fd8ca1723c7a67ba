#pragma once
// A closed curve through knots, measured by sampling, with maps between arc length and
// (segment, parameter).
#include "engine/math/vector3.h"
#include "game/util/spline_point.h"

namespace engine {
class Transform;
}

namespace game {

class ISpline {
 public:
  // The frame a distance is asked in (kept for callers; the curve is measured in world space).
  enum class Space { World = 0, Self = 1 };

  virtual ~ISpline() = default;

  // Total length, measured once on first use.
  virtual double Length() = 0;
  virtual int AmountOfPoints() const = 0;
  virtual void SetAmountOfPoints(int value) = 0;
  virtual engine::Vector3 GetTangent(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                     engine::Vector3 p3) const = 0;
  virtual engine::Vector3 GetWorldPosition(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                           engine::Vector3 p3) const = 0;
  virtual SplinePoint GetPoint(int i, float t) const = 0;
  virtual SplinePoint GetPoint(int i, float t, engine::Vector3 Binormal) const = 0;
  virtual engine::Transform* GetKnot(int n) const = 0;
  virtual SplinePoint DistanceToPoint(double length) = 0;
  virtual double PointToDistance(int i, float t, Space space) = 0;

  float E = 0.01f;     // sampling step of the curve parameter
  double _length = 0;  // total length; 0 until measured
};

}  // namespace game
