#pragma once
// The one-euro filter (Casiez, Roussel and Vogel, 2012): an adaptive low-pass filter
// that smooths strongly while the signal moves slowly and lags little while it moves
// fast. The cutoff grows with the filtered speed: cutoff = mincutoff + beta * |dx|.
// The speed is taken from the previous raw sample (not the previous filtered one).
//
//   OneEuroFilter<> scalar(60, 1, 0, 1);            // one float
//   OneEuroFilter<engine::Vector3> point(60, 1, 0, 1);
//   smoothed = point.Filter(target);                // timestamp -1: keep the frequency
//
// Parameter errors are logged and leave the previous value in place.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "game/util/low_pass_filter.h"

namespace game {

template <typename T = float>
class OneEuroFilter;

// The scalar filter.
template <>
class OneEuroFilter<float> {
 public:
  OneEuroFilter(float freq, float mincutoff = 1.0f, float beta = 0.0f, float dcutoff = 1.0f);

  void setFrequency(float f);         // f > 0
  void setMinCutoff(float mc);        // mc > 0
  void setBeta(float b);              // any value
  void setDerivateCutoff(float dc);   // dc > 0
  // The four setters, then the smoothing factors of both inner filters.
  void UpdateParams(float freq, float mincutoff, float beta, float dcutoff);
  // A timestamp of -1 keeps the frequency; otherwise the frequency follows the time
  // between this sample and the previous timestamped one.
  float Filter(float value, float timestamp = -1.0f);
  // 1 / (1 + tau / Te), tau = 1 / (2 pi cutoff), Te = 1 / freq.
  float alpha(float cutoff) const;

  float freq = 0;
  float mincutoff = 0;
  float beta = 0;
  float dcutoff = 0;
  LowPassFilter x;   // the value
  LowPassFilter dx;  // its derivative
  float lasttime = -1;
  float currValue = 0;
  float prevValue = 0;
};

namespace detail {
// How the generic filter splits a value into the components it filters one by one.
template <typename T>
struct OneEuroComponents {
  static constexpr int kCount = 0;
};
template <>
struct OneEuroComponents<engine::Vector2> {
  static constexpr int kCount = 2;
  static float get(const engine::Vector2& v, int i) { return v[i]; }
  static void set(engine::Vector2& v, int i, float c) { v[i] = c; }
};
template <>
struct OneEuroComponents<engine::Vector3> {
  static constexpr int kCount = 3;
  static float get(const engine::Vector3& v, int i) { return v[i]; }
  static void set(engine::Vector3& v, int i, float c) { v[i] = c; }
};
template <>
struct OneEuroComponents<engine::Vector4> {
  static constexpr int kCount = 4;
  static float get(const engine::Vector4& v, int i) { return v[i]; }
  static void set(engine::Vector4& v, int i, float c) { v[i] = c; }
};
template <>
struct OneEuroComponents<engine::Quaternion> {
  static constexpr int kCount = 4;
  static float get(const engine::Quaternion& q, int i) { return i == 0 ? q.x : i == 1 ? q.y : i == 2 ? q.z : q.w; }
  static void set(engine::Quaternion& q, int i, float c) { (i == 0 ? q.x : i == 1 ? q.y : i == 2 ? q.z : q.w) = c; }
};
}  // namespace detail

// One scalar filter per component of a 2D, 3D or 4D vector or a rotation quaternion.
template <typename T>
class OneEuroFilter {
  using Components = detail::OneEuroComponents<T>;

 public:
  OneEuroFilter(float freq_, float mincutoff_ = 1.0f, float beta_ = 0.0f, float dcutoff_ = 1.0f)
      : type(typeid(T)), freq(freq_), mincutoff(mincutoff_), beta(beta_), dcutoff(dcutoff_) {
    if constexpr (Components::kCount == 0) {
      engine::Log::error(engine::typeNameOf(typeid(T)) + " is not a supported type");
    } else {
      oneEuroFilters.reserve(Components::kCount);
      for (int i = 0; i < Components::kCount; ++i) oneEuroFilters.emplace_back(freq, mincutoff, beta, dcutoff);
    }
  }

  void UpdateParams(float freq_, float mincutoff_, float beta_, float dcutoff_) {
    freq = freq_;
    mincutoff = mincutoff_;
    beta = beta_;
    dcutoff = dcutoff_;
    for (auto& filter : oneEuroFilters) filter.UpdateParams(freq, mincutoff, beta, dcutoff);
  }

  // A value of another type than T is refused with a warning in the error log; the
  // previous filtered value is returned.
  template <typename U>
  T Filter(const U& value, float timestamp = -1.0f) {
    prevValue = currValue;
    if constexpr (!std::is_same_v<U, T>) {
      engine::Log::error("WARNING! " + engine::typeNameOf(typeid(U)) + " when " + engine::typeNameOf(typeid(T)) +
                         " is expected!\nReturning previous filtered value");
      currValue = prevValue;
      return currValue;
    } else if constexpr (Components::kCount == 0) {
      return currValue;
    } else {
      T input = value;
      if constexpr (std::is_same_v<T, engine::Quaternion>) {
        // q and -q are the same rotation: filter towards the one on the same side as the
        // previous result, so a sign flip of the input causes no jump.
        const engine::Vector4 previous =
            engine::Vector4{oneEuroFilters[0].currValue, oneEuroFilters[1].currValue, oneEuroFilters[2].currValue,
                            oneEuroFilters[3].currValue}
                .normalized();
        const engine::Vector4 next = engine::Vector4{value.x, value.y, value.z, value.w}.normalized();
        if ((previous - next).sqrLength() > 2.0f) input = engine::Quaternion{-value.x, -value.y, -value.z, -value.w};
      }
      T result{};
      for (int i = 0; i < Components::kCount; ++i)
        Components::set(result, i, oneEuroFilters[static_cast<size_t>(i)].Filter(Components::get(input, i), timestamp));
      currValue = result;
      return currValue;
    }
  }

  std::type_index type;
  std::vector<OneEuroFilter<float>> oneEuroFilters;
  float freq;
  float mincutoff;
  float beta;
  float dcutoff;
  T currValue{};
  T prevValue{};
};

}  // namespace game
