#pragma once
// An animation controller asset: parameters, and layers of states with transitions.
// JSON (content/Animation/*.json):
//
//   {"parameters": [{"name": "Move", "type": "bool"}, {"name": "Velocity X", "type": "float"},
//                   {"name": "Hit", "type": "trigger"}],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//                "states": [{"name": "Idle", "clip": "Animation/Clips/Idle.json", "speed": 1}],
//                "transitions": [{"from": "Idle", "to": "Walk", "duration": 0.2,
//                                 "hasExitTime": false, "exitTime": 0.9,
//                                 "conditions": [{"parameter": "Move", "mode": "if"}]}]}]}
//
// "from" may be "Any" (checked first). Condition modes: "if", "ifNot" (bools and
// triggers), "greater", "less" (floats, ints), "equals", "notEqual" (ints). A
// transition fires when all its conditions hold (and, with an exit time, once the
// current state's normalised time reaches it); the triggers it used are consumed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;
};

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // state index, -1 = any state
  int to = 0;
  float duration = 0.1f;  // seconds of crossfade
  bool hasExitTime = false;
  float exitTime = 1;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be null: an empty state
  float speed = 1;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  int findState(std::string_view stateName) const;
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int findParameter(std::string_view name) const;
};

std::shared_ptr<AnimatorController> parseAnimatorController(Assets& assets, const std::string& path, const Json& document);

}  // namespace engine
