/*
 * Stateless helpers, overloaded for both vector sizes, that take their argument by value and so
 * leave the caller's vector alone.
 */
#pragma once
// Small helpers that return a modified copy of a vector.
#include <cmath>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace game {

class VectorExtensions {
 public:
  // The vector's direction with the given length (zero stays zero).
  static engine::Vector3 WithMagnitude(engine::Vector3 vector, float length) { return vector.normalized() * length; }
  // Normalizes first, then scales: (3, 4) with length 10 becomes (0.6, 0.8), then (6, 8). A
  // negative length turns the direction round.
  static engine::Vector2 WithMagnitude(engine::Vector2 vector, float length) { return vector.normalized() * length; }

  static engine::Vector3 WithX(engine::Vector3 vector, float x) { return {x, vector.y, vector.z}; }
  static engine::Vector3 WithY(engine::Vector3 vector, float y) { return {vector.x, y, vector.z}; }
  static engine::Vector3 WithZ(engine::Vector3 vector, float z) { return {vector.x, vector.y, z}; }
  static engine::Vector2 WithX(engine::Vector2 vector, float x) { return {x, vector.y}; }
  static engine::Vector2 WithY(engine::Vector2 vector, float y) { return {vector.x, y}; }

  // NaN compares unequal even to itself, so isnan is needed here. An infinite component does not
  // count.
  static bool HasNaNComponent(engine::Vector3 vector) {
    return std::isnan(vector.x) || std::isnan(vector.y) || std::isnan(vector.z);
  }
  static bool HasNaNComponent(engine::Vector2 vector) { return std::isnan(vector.x) || std::isnan(vector.y); }
};

}  // namespace game
