#pragma once
// Eases: pure functions of the normalised time t in [0, 1] to the eased progress
// (0 at t = 0 and 1 at t = 1; back and elastic eases overshoot in between).
// Back eases use the overshoot 1.70158; elastic eases amplitude 1 and period 0.3.
//
// In content an ease is written by name ("OutQuad") or by its number in this list.
#include <optional>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

enum class Ease {
  Unset = 0,  // the default ease (OutQuad)
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;

// The eased progress at t; t outside [0, 1] is clamped.
float evaluateEase(Ease ease, float t);

// "OutQuad"; "Unset" for Unset.
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

// The curves themselves.
namespace ease {
float linear(float t);
float inSine(float t);
float outSine(float t);
float inOutSine(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inCubic(float t);
float outCubic(float t);
float inOutCubic(float t);
float inQuart(float t);
float outQuart(float t);
float inOutQuart(float t);
float inQuint(float t);
float outQuint(float t);
float inOutQuint(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);
float inCirc(float t);
float outCirc(float t);
float inOutCirc(float t);
float inElastic(float t);
float outElastic(float t);
float inOutElastic(float t);
float inBack(float t);
float outBack(float t);
float inOutBack(float t);
float inBounce(float t);
float outBounce(float t);
float inOutBounce(float t);
}  // namespace ease

class ReadContext;
class WriteContext;
template <typename T>
struct FieldCodec;

// Ease fields read a name or a number and are written by name.
template <>
struct FieldCodec<Ease> {
  static void read(Ease& value, const Json& json, ReadContext& context);
  static Json write(const Ease& value, WriteContext& context);
};

}  // namespace engine
