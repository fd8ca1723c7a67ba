#pragma once
// Scalar helpers shared by the whole engine. Angles are in degrees unless a
// name or comment says radians.

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Tolerance for "too small to use": vectors shorter than this normalise to zero.
inline constexpr float kEpsilon = 1e-5f;

// The bounds take the type of the value, so clamp(x, 0, 1) works for a float x.
template <typename T>
constexpr T clamp(T v, std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// Type-preserving min, max and abs (abs of an int stays an int).
template <typename T>
constexpr T min(T a, std::type_identity_t<T> b) { return b < a ? b : a; }
template <typename T>
constexpr T max(T a, std::type_identity_t<T> b) { return a < b ? b : a; }
template <typename T>
constexpr T abs(T v) { return v < T(0) ? -v : v; }

constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// t is clamped to [0, 1].
constexpr float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float inverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

// Sign with sign(0) == 1, which the gameplay code relies on for "facing" tests.
constexpr float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Steps towards target by at most maxDelta and never past it.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

// Result in [0, b) for b > 0, also for negative a (the % operator keeps a's sign).
constexpr int nonNegativeMod(int a, int b) {
  if (b == 0) return 0;
  const int r = a % b;
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}
inline float nonNegativeMod(float a, float b) {
  if (b == 0.0f) return 0.0f;
  float r = std::fmod(a, b);
  if (r < 0.0f) r += b;
  return r >= b ? 0.0f : r;  // -tiny + b can round up to b itself
}

// Wraps t into [0, length).
inline float repeat(float t, float length) { return nonNegativeMod(t, length); }

// Shortest signed difference from angle a to angle b, in (-180, 180].
inline float deltaAngle(float a, float b) {
  float d = repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// Interpolates angles along the shortest way round; t clamped.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// Like moveTowards, for angles: takes the shortest way round, never overshoots.
inline float moveTowardsAngle(float current, float target, float maxDelta) {
  const float d = deltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}

// atan2 in degrees wrapped to [0, 360).
inline float atan2Deg360(float y, float x) {
  return nonNegativeMod(std::atan2(y, x) * kRad2Deg, 360.0f);
}

// Equal within kEpsilon absolutely, or within one part in a million for large values.
inline bool approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= std::fmax(1e-6f * scale, kEpsilon);
}

inline int floorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

// Hermite interpolation from `from` to `to`: eases in and out; t clamped.
constexpr float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return from + (to - from) * t;
}

inline bool isNaN(float v) { return std::isnan(v); }

}  // namespace engine
