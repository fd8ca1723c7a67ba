#pragma once
// A keyframed clip: local rotations and positions of named bones over time, plus
// events at marks. JSON (content/Animation/Clips/*.json):
//
//   {"length": 1.0, "loop": true,
//    "curves": [{"bone": "Left Thigh", "property": "rotation", "keys": [[0, [10, 0, 0]], [0.5, [-10, 0, 0]]]},
//               {"bone": "Pelvis", "property": "position", "keys": [[0, [0, 1, 0]]]}],
//    "events": [{"time": 0.25, "function": "KickLeftLegForward"}, {"time": 1.0, "function": "Die", "arg": "x"}]}
//
// Rotation keys are Euler degrees [x, y, z] or quaternions [x, y, z, w]. A bone is a
// descendant of the animator's object found by name (or a path "Hips/Spine").
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class CurveProperty { Rotation, Position };

struct AnimationCurve {
  std::string bone;
  CurveProperty property = CurveProperty::Rotation;
  std::vector<float> times;
  std::vector<Quaternion> rotations;  // for rotation curves
  std::vector<Vector3> positions;     // for position curves

  Quaternion sampleRotation(float time) const;
  Vector3 samplePosition(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string function;
  MessageArg arg;
};

class AnimationClip : public Asset {
 public:
  float length = 1;
  bool loop = true;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time
};

// Reads a clip from its JSON; errors name the file and the curve or event.
std::shared_ptr<AnimationClip> parseAnimationClip(const std::string& path, const Json& document);

}  // namespace engine
