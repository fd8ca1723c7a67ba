/*
 * Reads a JSON list of timed input steps and plays it back into the world's input queue. Parsing
 * checks everything up front and throws a ContentError naming the file and the step or field, so
 * the player can run steps without checking them again. Playback keeps a single index into the
 * list and never goes back, which is why the parser insists on time order.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/core/content_error.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {
namespace {

struct ActionName {
  const char* key;
  ScriptStep::Action action;
};
// The JSON key of each action. parseSteps matches keys exactly against this table, so a new action
// needs an entry here and a case in both the parsing and the playback switch.
constexpr ActionName kActions[] = {
    {"down", ScriptStep::Action::PointerDown}, {"move", ScriptStep::Action::PointerMove},
    {"up", ScriptStep::Action::PointerUp},     {"touch_down", ScriptStep::Action::TouchDown},
    {"touch_move", ScriptStep::Action::TouchMove}, {"touch_up", ScriptStep::Action::TouchUp},
    {"key_down", ScriptStep::Action::KeyDown},
    {"key_up", ScriptStep::Action::KeyUp},     {"press", ScriptStep::Action::Press},
    {"quit", ScriptStep::Action::Quit},
};

// Builds the steps in file order; an empty array gives an empty list. The first fault throws, so
// no partial list is returned.
std::vector<ScriptStep> parseSteps(const Json& document, const std::string& file) {
  std::vector<ScriptStep> steps;
  for (size_t i = 0; i < document.size(); ++i) {
    const Json& j = document[i];
    const std::string where = file + ": step " + std::to_string(i);
    if (!j.is_object()) throw ContentError(where + ": a step is a JSON object");
    ScriptStep step;
    if (j.contains("at")) {
      if (!j["at"].is_number() || j["at"].get<double>() < 0) throw ContentError(where + ": \"at\" must be seconds >= 0");
      step.at = j["at"].get<double>();
    }
    if (j.contains("frame")) {
      if (!j["frame"].is_number_integer() || j["frame"].get<int64_t>() < 0)
        throw ContentError(where + ": \"frame\" must be a frame number >= 0");
      step.frame = j["frame"].get<int64_t>();
    }
    // A time that was not given is negative, which is why the checks above refuse negative input.
    // The two tests are equal when both times are given or both are missing, and either case is an
    // error.
    if ((step.at < 0) == (step.frame < 0)) throw ContentError(where + ": give exactly one of \"at\" or \"frame\"");
    int actions = 0;
    for (const auto& [key, value] : j.items()) {
      // The timing keys are already read, and "finger" is checked after the loop, once the action
      // is known. Any other key has to be an action.
      if (key == "at" || key == "frame" || key == "finger") continue;
      const ActionName* found = nullptr;
      for (const auto& a : kActions)
        if (key == a.key) found = &a;
      if (!found) throw ContentError(where + ": unknown action \"" + key + "\"");
      ++actions;
      step.action = found->action;
      switch (step.action) {
        case ScriptStep::Action::PointerDown:
        case ScriptStep::Action::PointerMove:
        case ScriptStep::Action::PointerUp:
        case ScriptStep::Action::TouchDown:
        case ScriptStep::Action::TouchMove:
        case ScriptStep::Action::TouchUp:
          // Exactly two numbers, shared by pointer and touch steps. They are passed to the input
          // unchanged, so they use its pixel coordinates with the origin at the bottom left.
          if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            throw ContentError(where + ": \"" + key + "\" needs a screen position [x, y]");
          step.position = {value[0].get<float>(), value[1].get<float>()};
          break;
        case ScriptStep::Action::KeyDown:
        case ScriptStep::Action::KeyUp:
        case ScriptStep::Action::Press:
          if (!value.is_string() || value.get<std::string>().empty())
            throw ContentError(where + ": \"" + key + "\" needs a name");
          step.text = value.get<std::string>();
          break;
        // The value is not looked at; the key alone is enough.
        case ScriptStep::Action::Quit:
          break;
      }
    }
    // Counted rather than stopped at the first match, so a step with both "down" and "up" is
    // refused instead of keeping whichever came last.
    if (actions != 1) throw ContentError(where + ": a step has exactly one action");
    const bool touch = step.action == ScriptStep::Action::TouchDown || step.action == ScriptStep::Action::TouchMove ||
                       step.action == ScriptStep::Action::TouchUp;
    if (touch) {
      // The range is tested as a 64-bit number, before the narrowing to int below could change the
      // id.
      if (!j.contains("finger") || !j["finger"].is_number_integer() || j["finger"].get<int64_t>() < 0 ||
          j["finger"].get<int64_t>() > std::numeric_limits<int>::max())
        throw ContentError(where + ": a touch step needs \"finger\", a finger id >= 0");
      step.fingerId = j["finger"].get<int>();
    } else if (j.contains("finger")) {
      throw ContentError(where + ": \"finger\" belongs to touch steps only");
    }
    // Steps run in file order and each waits for the one before it, so a step that is
    // earlier than one listed above it would hold up everything after it.
    for (size_t k = steps.size(); k-- > 0;) {
      const ScriptStep& before = steps[k];
      // Seconds and frame numbers cannot be compared, so the search goes back past steps timed the
      // other way. With at 1, frame 30, at 0.5, the third step skips the second and is refused
      // against the first.
      if ((before.at >= 0) != (step.at >= 0)) continue;
      const bool seconds = step.at >= 0;
      const bool early = seconds ? step.at < before.at : step.frame < before.frame;
      if (early) {
        const auto show = [seconds](const ScriptStep& s) {
          return seconds ? Json(s.at).dump() : std::to_string(s.frame);
        };
        throw ContentError(where + ": " + (seconds ? "\"at\" " : "\"frame\" ") + show(step) + " comes before step " +
                           std::to_string(k) + "'s " + show(before) + "; list the steps in time order");
      }
      // The nearest step with the same kind of timing is enough, since it was itself checked
      // against those before it. Equal times are allowed and run in file order.
      break;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace

// Accepts a bare array of steps or an object that holds "steps" plus text fields. The caller names
// the extra fields it understands; each is optional here, but any other key is refused so that a
// misspelling is reported.
InputScript parseInputScript(const Json& document, const std::string& file, const std::vector<std::string>& fields) {
  InputScript script;
  if (document.is_array()) {
    script.steps = parseSteps(document, file);
    return script;
  }
  if (!document.is_object())
    throw ContentError(file + ": an input script is a JSON array of steps or an object with \"steps\"");
  for (const auto& [key, value] : document.items()) {
    if (key == "steps") continue;
    if (std::find(fields.begin(), fields.end(), key) == fields.end()) {
      std::string known = "\"steps\"";
      for (const std::string& name : fields) known += ", \"" + name + "\"";
      throw ContentError(file + ": field '" + key + "': unknown field (an input script object has " + known + ")");
    }
    if (!value.is_string() || value.get<std::string>().empty())
      throw ContentError(file + ": field '" + key + "': must be a non-empty string");
    script.fields[key] = value.get<std::string>();
  }
  if (!document.contains("steps")) throw ContentError(file + ": field 'steps': missing (the array of steps)");
  if (!document["steps"].is_array()) throw ContentError(file + ": field 'steps': must be an array of steps");
  script.steps = parseSteps(document["steps"], file);
  return script;
}

// A failed read is rethrown as a ContentError, so callers see the same error type for an
// unreadable script as for a faulty one.
InputScript loadInputScript(const std::filesystem::path& path, const std::vector<std::string>& fields) {
  std::string text;
  try {
    text = readRegularFile(path);
  } catch (const std::system_error& ex) {
    throw ContentError(path.string() + ": cannot read the input script: " + ex.code().message());
  }
  return parseInputScript(parseJson(text, path.string()), path.string(), fields);
}

InputScriptPlayer::InputScriptPlayer(World& world, std::vector<ScriptStep> steps,
                                     std::function<bool(const std::string&)> press)
    : world_(world), steps_(std::move(steps)), press_(std::move(press)) {}

// Hands over every step that has come due since the last call. Pointer, touch and key steps are
// only queued here and show up in the input state when Input next begins a frame.
void InputScriptPlayer::frameBegin() {
  Input& input = inputOf(world_);
  const double now = world_.time().unscaledTime();
  const auto frame = static_cast<int64_t>(world_.time().frameCount());
  // Several steps may run in one frame, for instance after a slow one. The first step that is not
  // due stops the loop, even if a later one with the other kind of timing already is.
  while (next_ < steps_.size()) {
    const ScriptStep& s = steps_[next_];
    // The small allowance absorbs rounding in summed frame times: ten steps of 0.1 add up to just
    // under 1, and a step at 1 should still run on that frame.
    const bool due = s.frame >= 0 ? frame >= s.frame : now + 1e-9 >= s.at;
    if (!due) break;
    // Advanced before the action runs, so a step is not repeated even if the press callback
    // throws.
    ++next_;
    switch (s.action) {
      case ScriptStep::Action::PointerDown: input.queuePointerDown(s.position); break;
      case ScriptStep::Action::PointerMove: input.queuePointerMove(s.position); break;
      case ScriptStep::Action::PointerUp: input.queuePointerUp(s.position); break;
      case ScriptStep::Action::TouchDown: input.queueTouch(s.fingerId, TouchPhase::Began, s.position); break;
      case ScriptStep::Action::TouchMove: input.queueTouch(s.fingerId, TouchPhase::Moved, s.position); break;
      case ScriptStep::Action::TouchUp: input.queueTouch(s.fingerId, TouchPhase::Ended, s.position); break;
      case ScriptStep::Action::KeyDown: input.queueKeyDown(s.text); break;
      case ScriptStep::Action::KeyUp: input.queueKeyUp(s.text); break;
      case ScriptStep::Action::Press:
        // Runs at once through the callback instead of the input queue. A missing callback or a
        // false result is logged, and the script carries on with the next step.
        if (!press_ || !press_(s.text)) Log::error("Input script: no button '{0}' to press", s.text);
        break;
      case ScriptStep::Action::Quit: world_.requestQuit(); break;
    }
  }
}

}  // namespace engine
