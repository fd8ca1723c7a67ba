/*
 * Turns a clip's JSON into bone curves and sorted events, and samples those curves at a given
 * time. Parsing throws at the first error, so a clip that comes back has at least one key in each
 * curve, key times that never decrease and one value for each time. Sampling relies on this: it
 * finds the two keys around a time and blends the values at the same indices, holding the end
 * values outside the keyed range. Wrapping the time of a looping clip is left to the caller.
 */
#include "engine/animation/animation_clip.h"

#include <cmath>

#include <algorithm>

#include "engine/core/content_error.h"

namespace engine {
namespace {

// The key pair around `time` and the blend between them (times are sorted).
struct KeySpan {
  size_t a = 0, b = 0;
  float t = 0;
};

// With keys at 0, 0.5 and 1, time 0.6 gives a = 1, b = 2 and t = 0.2. Times outside the keys, and
// lists of one key or none, give a equal to b with t = 0.
KeySpan span(const std::vector<float>& times, float time) {
  if (times.size() <= 1 || time <= times.front()) return {};
  if (time >= times.back()) return {times.size() - 1, times.size() - 1, 0};
  // Finds the first key later than `time`; the checks above keep it between 1 and the last index.
  // Where two inner keys share a mark, the later one holds from that mark on, so a curve can jump.
  size_t b = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  size_t a = b - 1;
  const float width = times[b] - times[a];
  return {a, b, width > 0 ? (time - times[a]) / width : 0};
}

}  // namespace

Quaternion AnimationCurve::sampleRotation(float time) const {
  if (rotations.empty()) return Quaternion::identity();
  KeySpan s = span(times, time);
  return slerp(rotations[s.a], rotations[s.b], s.t);
}

Vector3 AnimationCurve::samplePosition(float time) const {
  if (positions.empty()) return {};
  KeySpan s = span(times, time);
  return lerp(positions[s.a], positions[s.b], s.t);
}

std::shared_ptr<AnimationClip> parseAnimationClip(const std::string& path, const Json& j) {
  auto clip = std::make_shared<AnimationClip>();
  // Throws in every case, so the code after a check can rely on what was checked.
  auto fail = [&](const std::string& where, const std::string& what) -> void {
    throw ContentError(path + (where.empty() ? "" : ": " + where) + ": " + what);
  };
  if (!j.is_object()) fail("", "a clip must be a JSON object");
  // Types are tested before `value()` reads them, so that a wrong one is reported with the file
  // and field.
  if (j.contains("length") && !j["length"].is_number()) fail("field 'length'", "expected a number of seconds");
  if (j.contains("loop") && !j["loop"].is_boolean()) fail("field 'loop'", "expected true or false");
  clip->length = j.value("length", 1.0f);
  clip->loop = j.value("loop", true);
  // Written as a negation so that NaN fails too; the animator divides by this length.
  if (!(clip->length > 0) || !std::isfinite(clip->length)) fail("field 'length'", "must be more than 0");
  // A misspelt field stops the load instead of being ignored; "type" is accepted but not read
  // here.
  for (const auto& [key, value] : j.items())
    if (key != "length" && key != "loop" && key != "curves" && key != "events" && key != "type") fail("field '" + key + "'", "unknown field");
  if (j.contains("curves")) {
    size_t index = 0;
    for (const Json& c : j["curves"]) {
      const std::string where = "curve " + std::to_string(index++);
      AnimationCurve curve;
      if (!c.contains("bone") || !c["bone"].is_string()) fail(where, "needs a \"bone\" name");
      curve.bone = c["bone"].get<std::string>();
      const std::string property = c.value("property", std::string("rotation"));
      if (property == "rotation") curve.property = CurveProperty::Rotation;
      else if (property == "position") curve.property = CurveProperty::Position;
      else fail(where + " (" + curve.bone + ")", "property must be \"rotation\" or \"position\"");
      if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) fail(where + " (" + curve.bone + ")", "needs \"keys\"");
      for (const Json& k : c["keys"]) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_array())
          fail(where + " (" + curve.bone + ")", "a key is [time, value]");
        const float time = k[0].get<float>();
        // Equal times pass, only a step back is refused: the binary search in `span` needs sorted
        // times.
        if (!curve.times.empty() && time < curve.times.back()) fail(where + " (" + curve.bone + ")", "keys must be in time order");
        curve.times.push_back(time);
        const Json& v = k[1];
        if (curve.property == CurveProperty::Rotation) {
          if (v.size() == 3) curve.rotations.push_back(Quaternion::fromEuler(v[0].get<float>(), v[1].get<float>(), v[2].get<float>()));
          else if (v.size() == 4) curve.rotations.push_back(Quaternion{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()}.normalized());
          else fail(where + " (" + curve.bone + ")", "a rotation is [x, y, z] degrees or [x, y, z, w]");
        } else {
          if (v.size() != 3) fail(where + " (" + curve.bone + ")", "a position is [x, y, z]");
          curve.positions.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
        }
      }
      clip->curves.push_back(std::move(curve));
    }
  }
  if (j.contains("events")) {
    size_t index = 0;
    for (const Json& e : j["events"]) {
      const std::string where = "event " + std::to_string(index++);
      if (!e.contains("function") || !e["function"].is_string()) fail(where, "needs a \"function\" name");
      AnimationEvent ev;
      ev.time = e.value("time", 0.0f);
      ev.function = e["function"].get<std::string>();
      if (e.contains("arg")) {
        const Json& a = e["arg"];
        // Integers come before numbers in general, since an integer also counts as a number and
        // would be stored as a float. Other kinds, such as a boolean, leave `arg` at its default.
        if (a.is_string()) ev.arg = a.get<std::string>();
        else if (a.is_number_integer()) ev.arg = a.get<int>();
        else if (a.is_number()) ev.arg = a.get<float>();
      }
      clip->events.push_back(std::move(ev));
    }
    // Stable, so events with the same time keep their order in the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return clip;
}

}  // namespace engine
