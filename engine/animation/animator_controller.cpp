/*
 * Turns a controller's JSON document into an AnimatorController in which transitions and
 * conditions refer to states and parameters by index instead of by name. The order of reading
 * matters: parameters come before layers, and within a layer states come before transitions, so a
 * name is looked up in a list that is already filled. Clips are loaded through Assets while their
 * states are read. The first problem found throws a ContentError, so the caller gets a complete
 * controller or none at all.
 */
#include "engine/animation/animator_controller.h"

#include <cfloat>
#include <cmath>

#include "engine/core/content_error.h"

namespace engine {
namespace {

// Reads one controller document; every error names the file, the place (layer, state,
// transition, condition or parameter) and the field.
class ControllerReader {
 public:
  ControllerReader(Assets& assets, const std::string& path) : assets_(assets), path_(path) {}

  // The half-built controller is handed down on purpose: parameter() searches the entries appended
  // so far to find duplicates, and layer() recognises the first layer by the list still being
  // empty. A top-level "type" is accepted but not read.
  std::shared_ptr<AnimatorController> read(const Json& j) {
    auto c = std::make_shared<AnimatorController>();
    if (!j.is_object()) fail("controller", "", "expected a JSON object");
    keys(j, {"parameters", "layers", "type"}, "controller");
    const Json& parameters = list(j, "parameters", "controller", false);
    for (size_t i = 0; i < parameters.size(); ++i) c->parameters.push_back(parameter(parameters[i], i, *c));
    const Json& layers = list(j, "layers", "controller", true);
    for (size_t i = 0; i < layers.size(); ++i) c->layers.push_back(layer(layers[i], i, *c));
    return c;
  }

 private:
  // Builds messages such as "Animation/A.json: layer 'Top', field 'weight': expected a number"; an
  // empty field leaves out the middle part. Since it never returns, callers go on after a failed
  // check without an else branch.
  [[noreturn]] void fail(const std::string& place, std::string_view field, const std::string& what) const {
    std::string out = path_ + ": " + place;
    if (!field.empty()) out += ", field '" + std::string(field) + "'";
    throw ContentError(out + ": " + what);
  }

  // Rejecting unknown keys matters because optional fields have defaults: a misspelt "wieght"
  // would otherwise quietly load as weight 1.
  void keys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& place) const {
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (auto k : allowed) known = known || k == key;
      if (!known) fail(place, key, "unknown field");
    }
  }

  const Json& object(const Json& value, const std::string& place) const {
    if (!value.is_object()) fail(place, "", "expected an object");
    return value;
  }

  // An array field; a missing optional one reads as empty, a required one may not be empty.
  const Json& list(const Json& o, const char* key, const std::string& place, bool required) const {
    // Static because the function returns a reference, which must stay valid after the call. The
    // other path returns a reference into the document itself.
    static const Json kEmpty = Json::array();
    if (!o.contains(key)) {
      if (required) fail(place, key, "missing (expected a non-empty array)");
      return kEmpty;
    }
    const Json& value = o[key];
    if (!value.is_array()) fail(place, key, "expected an array");
    if (required && value.empty()) fail(place, key, "expected a non-empty array");
    return value;
  }

  // A null fallback marks the field as required. The fallback covers only a missing field: a layer
  // with "name": "" is an error and does not become "Base Layer".
  std::string text(const Json& o, const char* key, const std::string& place, const std::string* fallback) const {
    if (!o.contains(key)) {
      if (!fallback) fail(place, key, "missing (expected a text)");
      return *fallback;
    }
    if (!o[key].is_string() || o[key].get<std::string>().empty()) fail(place, key, "expected a non-empty text");
    return o[key].get<std::string>();
  }

  float number(const Json& o, const char* key, const std::string& place, float fallback) const {
    if (!o.contains(key)) return fallback;
    const Json& value = o[key];
    if (!value.is_number()) fail(place, key, "expected a number");
    const double d = value.get<double>();
    // The range is checked while the value is still a double. 1e39 is a finite double but lies
    // above FLT_MAX (about 3.4e38), and converting it to float would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) fail(place, key, "the number is out of range");
    return static_cast<float>(d);
  }

  bool flag(const Json& o, const char* key, const std::string& place, bool fallback) const {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_boolean()) fail(place, key, "expected true or false");
    return o[key].get<bool>();
  }

  AnimatorParameter parameter(const Json& value, size_t index, const AnimatorController& c) const {
    const Json& p = object(value, "parameters[" + std::to_string(index) + "]");
    AnimatorParameter param;
    param.name = text(p, "name", "parameters[" + std::to_string(index) + "]", nullptr);
    const std::string place = "parameter '" + param.name + "'";
    keys(p, {"name", "type", "default"}, place);
    // The controller holds only the parameters before this one, so the first of two equal names is
    // accepted and the second is reported.
    if (c.findParameter(param.name) >= 0) fail(place, "name", "a second parameter of this name");
    static const std::string kFloat = "float";
    const std::string type = text(p, "type", place, &kFloat);
    if (type == "bool") param.type = AnimatorParameterType::Bool;
    else if (type == "float") param.type = AnimatorParameterType::Float;
    else if (type == "int") param.type = AnimatorParameterType::Int;
    else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
    else fail(place, "type", "'" + type + "' is not bool, float, int or trigger");
    // Defaults are stored as float whatever the parameter's type, so true becomes 1 and false 0. A
    // missing default takes the second branch and gives 0.
    if (p.contains("default") && p["default"].is_boolean()) param.defaultValue = p["default"].get<bool>() ? 1.0f : 0.0f;
    else param.defaultValue = number(p, "default", place, 0.0f);
    return param;
  }

  AnimatorLayer layer(const Json& value, size_t index, const AnimatorController& c) const {
    const Json& l = object(value, "layers[" + std::to_string(index) + "]");
    AnimatorLayer layer;
    static const std::string kBase = "Base Layer";
    layer.name = text(l, "name", "layers[" + std::to_string(index) + "]", &kBase);
    const std::string place = "layer '" + layer.name + "'";
    keys(l, {"name", "weight", "defaultState", "states", "transitions"}, place);
    // The first layer always plays at full weight.
    const float weight = number(l, "weight", place, 1.0f);
    // The list is empty only while the first layer is being read, because read() appends a layer
    // after this function returns. A first layer with weight 0.5 therefore gets 1, yet its weight
    // has still been checked, so a malformed one fails like in any other layer.
    layer.weight = c.layers.empty() ? 1.0f : weight;
    const Json& states = list(l, "states", place, true);
    for (size_t i = 0; i < states.size(); ++i) layer.states.push_back(state(states[i], i, layer, place));
    // front() is valid here because the states list is required to be non-empty. Without a
    // "defaultState" the layer starts in its first listed state.
    const std::string defaultState = text(l, "defaultState", place, &layer.states.front().name);
    layer.defaultState = layer.findState(defaultState);
    if (layer.defaultState < 0) fail(place, "defaultState", "no state '" + defaultState + "' in the layer");
    const Json& transitions = list(l, "transitions", place, false);
    for (size_t i = 0; i < transitions.size(); ++i)
      layer.transitions.push_back(transition(transitions[i], i, layer, c, place));
    return layer;
  }

  AnimatorState state(const Json& value, size_t index, const AnimatorLayer& layer, const std::string& layerPlace) const {
    const Json& s = object(value, layerPlace + ", states[" + std::to_string(index) + "]");
    AnimatorState state;
    state.name = text(s, "name", layerPlace + ", states[" + std::to_string(index) + "]", nullptr);
    const std::string place = layerPlace + ", state '" + state.name + "'";
    keys(s, {"name", "clip", "speed"}, place);
    if (layer.findState(state.name) >= 0) fail(place, "name", "a second state of this name in the layer");
    state.speed = number(s, "speed", place, 1.0f);
    // An explicit null counts as no clip, the same as a missing field, and leaves the state empty.
    if (s.contains("clip") && !s["clip"].is_null()) {
      const std::string clip = text(s, "clip", place, nullptr);
      try {
        state.clip = assets_.load<AnimationClip>(clip);
      } catch (const std::exception& ex) {
        // The loader's message names the clip's problem; rethrowing through fail() adds the
        // controller file, layer and state that asked for it.
        fail(place, "clip", std::string("cannot load the clip: ") + ex.what());
      }
    }
    return state;
  }

  AnimatorTransition transition(const Json& value, size_t index, const AnimatorLayer& layer,
                                const AnimatorController& c, const std::string& layerPlace) const {
    const std::string indexed = layerPlace + ", transitions[" + std::to_string(index) + "]";
    const Json& t = object(value, indexed);
    static const std::string kAny = "Any";
    const std::string from = text(t, "from", indexed, &kAny);
    const std::string to = text(t, "to", indexed, nullptr);
    // From here errors can name both ends of the transition; until both names are read, only the
    // index identifies it.
    const std::string place = layerPlace + ", transition " + from + " -> " + to;
    keys(t, {"from", "to", "duration", "hasExitTime", "exitTime", "conditions"}, place);
    AnimatorTransition tr;
    // -1 means any state in a transition but "not found" from findState(), so the check below also
    // has to look at the name. The word is compared before the lookup, so "Any" as a source never
    // reaches findState().
    tr.from = from == "Any" ? -1 : layer.findState(from);
    if (from != "Any" && tr.from < 0) fail(place, "from", "no state '" + from + "' in the layer");
    tr.to = layer.findState(to);
    if (tr.to < 0) fail(place, "to", "no state '" + to + "' in the layer");
    tr.duration = number(t, "duration", place, 0.1f);
    // Zero passes, so a transition may have no fade at all; the default is 0.1 seconds.
    if (tr.duration < 0) fail(place, "duration", "may not be negative");
    tr.hasExitTime = flag(t, "hasExitTime", place, false);
    tr.exitTime = number(t, "exitTime", place, 1.0f);
    const Json& conditions = list(t, "conditions", place, false);
    for (size_t i = 0; i < conditions.size(); ++i) {
      const std::string at = place + ", conditions[" + std::to_string(i) + "]";
      const Json& cond = object(conditions[i], at);
      keys(cond, {"parameter", "mode", "threshold"}, at);
      AnimatorCondition ac;
      const std::string name = text(cond, "parameter", at, nullptr);
      // The index stays correct because all parameters were read before the first layer and the
      // list only grows at its end. Reordering the parameters later would make conditions test the
      // wrong values.
      ac.parameter = c.findParameter(name);
      if (ac.parameter < 0) fail(at, "parameter", "unknown parameter '" + name + "'");
      static const std::string kIf = "if";
      const std::string mode = text(cond, "mode", at, &kIf);
      if (mode == "if") ac.mode = ConditionMode::If;
      else if (mode == "ifNot") ac.mode = ConditionMode::IfNot;
      else if (mode == "greater") ac.mode = ConditionMode::Greater;
      else if (mode == "less") ac.mode = ConditionMode::Less;
      else if (mode == "equals") ac.mode = ConditionMode::Equals;
      else if (mode == "notEqual") ac.mode = ConditionMode::NotEqual;
      else fail(at, "mode", "unknown condition mode '" + mode + "' (if, ifNot, greater, less, equals, notEqual)");
      // Read for every mode, so a threshold that is not a number is an error even beside "if".
      // Without one, "greater" compares against 0.
      ac.threshold = number(cond, "threshold", at, 0.0f);
      tr.conditions.push_back(ac);
    }
    return tr;
  }

  Assets& assets_;
  // Held by reference, so the string passed to the constructor must outlive the reader.
  const std::string& path_;
};

}  // namespace

// Exact, case-sensitive match that returns the position in states, or -1. It also works on a layer
// still being filled, which is how state() detects a duplicate name.
int AnimatorLayer::findState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// The position found here is what conditions store, so it has to be an index into this
// controller's own parameters; -1 means no such name.
int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// The reader is a temporary that ends with this statement, which is why it can hold both arguments
// by reference.
std::shared_ptr<AnimatorController> parseAnimatorController(Assets& assets, const std::string& path, const Json& j) {
  return ControllerReader(assets, path).read(j);
}

}  // namespace engine
