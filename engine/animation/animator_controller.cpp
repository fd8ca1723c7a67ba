#include "engine/animation/animator_controller.h"

#include "engine/core/content_error.h"

namespace engine {

int AnimatorLayer::findState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> parseAnimatorController(Assets& assets, const std::string& path, const Json& j) {
  auto c = std::make_shared<AnimatorController>();
  auto fail = [&](const std::string& where, const std::string& what) -> void {
    throw ContentError(path + (where.empty() ? "" : ": " + where) + ": " + what);
  };
  if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
    fail("", "a controller needs a \"layers\" array");
  if (j.contains("parameters")) {
    for (const Json& p : j["parameters"]) {
      AnimatorParameter param;
      param.name = p.value("name", std::string());
      const std::string type = p.value("type", std::string("float"));
      if (type == "bool") param.type = AnimatorParameterType::Bool;
      else if (type == "float") param.type = AnimatorParameterType::Float;
      else if (type == "int") param.type = AnimatorParameterType::Int;
      else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
      else fail("parameter '" + param.name + "'", "type must be bool, float, int or trigger");
      if (p.contains("default")) param.defaultValue = p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.0f : 0.0f) : p["default"].get<float>();
      c->parameters.push_back(std::move(param));
    }
  }
  for (const Json& l : j["layers"]) {
    AnimatorLayer layer;
    layer.name = l.value("name", std::string("Base Layer"));
    layer.weight = c->layers.empty() ? 1.0f : l.value("weight", 1.0f);
    const std::string where = "layer '" + layer.name + "'";
    if (!l.contains("states") || !l["states"].is_array() || l["states"].empty()) fail(where, "needs \"states\"");
    for (const Json& s : l["states"]) {
      AnimatorState state;
      state.name = s.value("name", std::string());
      if (state.name.empty()) fail(where, "a state needs a name");
      state.speed = s.value("speed", 1.0f);
      if (s.contains("clip") && s["clip"].is_string()) {
        try {
          state.clip = assets.load<AnimationClip>(s["clip"].get<std::string>());
        } catch (const std::exception& ex) {
          fail(where + ", state '" + state.name + "'", std::string("cannot load clip: ") + ex.what());
        }
      }
      layer.states.push_back(std::move(state));
    }
    const std::string defaultState = l.value("defaultState", layer.states.front().name);
    layer.defaultState = layer.findState(defaultState);
    if (layer.defaultState < 0) fail(where, "no default state '" + defaultState + "'");
    if (l.contains("transitions")) {
      for (const Json& t : l["transitions"]) {
        AnimatorTransition tr;
        const std::string from = t.value("from", std::string("Any"));
        const std::string to = t.value("to", std::string());
        tr.from = from == "Any" ? -1 : layer.findState(from);
        tr.to = layer.findState(to);
        if (from != "Any" && tr.from < 0) fail(where, "transition from unknown state '" + from + "'");
        if (tr.to < 0) fail(where, "transition to unknown state '" + to + "'");
        tr.duration = t.value("duration", 0.1f);
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = t.value("exitTime", 1.0f);
        if (t.contains("conditions")) {
          for (const Json& cond : t["conditions"]) {
            AnimatorCondition ac;
            const std::string name = cond.value("parameter", std::string());
            ac.parameter = c->findParameter(name);
            if (ac.parameter < 0) fail(where + ", transition " + from + " -> " + to, "unknown parameter '" + name + "'");
            const std::string mode = cond.value("mode", std::string("if"));
            if (mode == "if") ac.mode = ConditionMode::If;
            else if (mode == "ifNot") ac.mode = ConditionMode::IfNot;
            else if (mode == "greater") ac.mode = ConditionMode::Greater;
            else if (mode == "less") ac.mode = ConditionMode::Less;
            else if (mode == "equals") ac.mode = ConditionMode::Equals;
            else if (mode == "notEqual") ac.mode = ConditionMode::NotEqual;
            else fail(where + ", transition " + from + " -> " + to, "unknown condition mode '" + mode + "'");
            ac.threshold = cond.value("threshold", 0.0f);
            tr.conditions.push_back(ac);
          }
        }
        layer.transitions.push_back(std::move(tr));
      }
    }
    c->layers.push_back(std::move(layer));
  }
  return c;
}

}  // namespace engine
