/*
 * Maps normalised time to eased progress and converts eases to and from content. evaluateEase
 * clamps the time, answers the end points itself and calls the curve found in `kEases`. That table
 * also serves the names and the field codec, and it is indexed by the enum's number, so its order
 * must match the enum. The curves can be called directly, but they do not clamp their input.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/field_codec.h"

namespace engine {
namespace ease {
namespace {
constexpr float kPi = 3.14159265358979323846f;
// About 2.5949. The in-out curve squeezes each half to half height, so it needs a larger overshoot
// to stay visible.
constexpr float kBackInOut = kBackOvershoot * 1.525f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;
}  // namespace

float linear(float t) { return t; }
float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float outSine(float t) { return std::sin(t * kPi / 2); }
float inOutSine(float t) { return -(std::cos(kPi * t) - 1) / 2; }
// In, out and in-out forms are related: out is in turned around, 1 - in(1 - t), and in-out plays
// in and then out at half size. At t = 0.25 the three quadratics give 0.0625, 0.4375 and 0.125.
float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }
float inCubic(float t) { return t * t * t; }
float outCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }
// The factor 4 is (2t)^3 / 2 multiplied out; 8 and 16 below come from the fourth and fifth powers
// in the same way. Both halves meet at 0.5.
float inOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }
float inQuart(float t) { return t * t * t * t; }
float outQuart(float t) { return 1 - std::pow(1 - t, 4.0f); }
float inOutQuart(float t) { return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2; }
float inQuint(float t) { return t * t * t * t * t; }
float outQuint(float t) { return 1 - std::pow(1 - t, 5.0f); }
float inOutQuint(float t) { return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2; }
// At 0 the power would give 2^-10, about 0.001, so the start is answered separately; outExpo does
// the same at its end.
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float outExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float inOutExpo(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}
// A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. Beyond t = 1 the root's argument is negative and
// the result is NaN.
float inCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float outCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float inOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
}
// Elastic: a sine of the period, damped exponentially; the phase shift p/4 makes the
// curve pass through its end points (amplitude 1).
float inElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // With this shift the sine is -1 at t = 1, and the leading minus turns that into 1. At t = 0 a
  // small remainder is left, which is why the ends are tested above.
  const float s = kElasticPeriod / 4;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / kElasticPeriod);
}
float outElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = kElasticPeriod / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}
float inOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float p = kElasticInOutPeriod;
  const float s = p / 4;
  // Maps t to -1..1, so the halves join at u = 0, where both formulas give 0.5.
  const float u = 2 * t - 1;
  if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
  return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}
// Negative until t reaches 1.70158 / 2.70158, about 0.63; t = 0.5 gives about -0.088. outBack
// mirrors this above 1.
float inBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float outBack(float t) {
  const float u = t - 1;
  return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
float inOutBack(float t) {
  const float s = kBackInOut;
  if (t < 0.5f) return std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s) / 2;
  return (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
}
// Four parabolas of the same steepness that touch 1 where they meet. Since n = d * d, the first
// reaches 1 at t = 1 / d; each later one is shifted to its own centre and raised to its lowest
// value. For t = 0.5 the second applies: t becomes -0.125 / 2.75, and the result is 0.015625 +
// 0.75 = 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }
// Each half rescales t to a full bounce: t = 0.25 gives (1 - outBounce(0.5)) / 2, about 0.117.
float inOutBounce(float t) { return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2; }
}  // namespace ease

namespace {
struct EaseEntry {
  Ease ease;
  std::string_view name;
  float (*curve)(float);
};
// An entry's position is also the number accepted in content, so inserting one in the middle
// changes what stored numbers mean. Unset has its own name but shares OutQuad's curve.
constexpr std::array<EaseEntry, 32> kEases = {{
    {Ease::Unset, "Unset", &ease::outQuad},
    {Ease::Linear, "Linear", &ease::linear},
    {Ease::InSine, "InSine", &ease::inSine},
    {Ease::OutSine, "OutSine", &ease::outSine},
    {Ease::InOutSine, "InOutSine", &ease::inOutSine},
    {Ease::InQuad, "InQuad", &ease::inQuad},
    {Ease::OutQuad, "OutQuad", &ease::outQuad},
    {Ease::InOutQuad, "InOutQuad", &ease::inOutQuad},
    {Ease::InCubic, "InCubic", &ease::inCubic},
    {Ease::OutCubic, "OutCubic", &ease::outCubic},
    {Ease::InOutCubic, "InOutCubic", &ease::inOutCubic},
    {Ease::InQuart, "InQuart", &ease::inQuart},
    {Ease::OutQuart, "OutQuart", &ease::outQuart},
    {Ease::InOutQuart, "InOutQuart", &ease::inOutQuart},
    {Ease::InQuint, "InQuint", &ease::inQuint},
    {Ease::OutQuint, "OutQuint", &ease::outQuint},
    {Ease::InOutQuint, "InOutQuint", &ease::inOutQuint},
    {Ease::InExpo, "InExpo", &ease::inExpo},
    {Ease::OutExpo, "OutExpo", &ease::outExpo},
    {Ease::InOutExpo, "InOutExpo", &ease::inOutExpo},
    {Ease::InCirc, "InCirc", &ease::inCirc},
    {Ease::OutCirc, "OutCirc", &ease::outCirc},
    {Ease::InOutCirc, "InOutCirc", &ease::inOutCirc},
    {Ease::InElastic, "InElastic", &ease::inElastic},
    {Ease::OutElastic, "OutElastic", &ease::outElastic},
    {Ease::InOutElastic, "InOutElastic", &ease::inOutElastic},
    {Ease::InBack, "InBack", &ease::inBack},
    {Ease::OutBack, "OutBack", &ease::outBack},
    {Ease::InOutBack, "InOutBack", &ease::inOutBack},
    {Ease::InBounce, "InBounce", &ease::inBounce},
    {Ease::OutBounce, "OutBounce", &ease::outBounce},
    {Ease::InOutBounce, "InOutBounce", &ease::inOutBounce},
}};

const EaseEntry& entryOf(Ease e) {
  const auto index = static_cast<size_t>(e);
  // A value outside the enum, including a negative one, which becomes huge as size_t, falls back
  // to Unset's entry.
  return index < kEases.size() ? kEases[index] : kEases[0];
}
}  // namespace

float evaluateEase(Ease e, float t) {
  if (!(t > 0)) t = 0;  // NaN reads as the start
  if (t > 1) t = 1;
  // The end points are exact whatever the curve's rounding.
  if (t == 0) return 0;
  if (t == 1) return 1;
  return entryOf(e).curve(t);
}

std::string_view easeName(Ease e) { return entryOf(e).name; }

std::optional<Ease> easeFromName(std::string_view name) {
  // The match is exact and case-sensitive.
  for (const auto& entry : kEases)
    if (entry.name == name) return entry.ease;
  return std::nullopt;
}

void FieldCodec<Ease>::read(Ease& value, const Json& json, ReadContext& context) {
  if (json.is_string()) {
    auto parsed = easeFromName(json.get<std::string>());
    // `*parsed` is read right after this, so the code relies on fail not returning.
    if (!parsed) context.fail("unknown ease '" + json.get<std::string>() + "'");
    value = *parsed;
    return;
  }
  if (!json.is_number_integer()) context.fail("expected an ease name (\"OutQuad\") or number");
  // Read as a wide integer so the range is checked before the cast: 6 becomes OutQuad, 32 is
  // refused.
  const auto n = json.get<long long>();
  if (n < 0 || n >= static_cast<long long>(kEases.size())) context.fail("no ease number " + std::to_string(n));
  value = static_cast<Ease>(n);
}

// A value read as the number 6 is written back as "OutQuad".
Json FieldCodec<Ease>::write(const Ease& value, WriteContext&) { return std::string(easeName(value)); }

}  // namespace engine
