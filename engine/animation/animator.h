#pragma once
// Plays an animation controller on the bones below its object. Evaluated once per frame
// after the per-frame hooks (see WorldSystem::animate); a disabled animator leaves the
// pose as it was. Animation events are sent by name to the components of the
// animator's object (SceneObject::sendMessage).
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world_system.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;       // "Walk"
  std::string fullPath;   // "Base Layer.Walk"
  float normalizedTime = 0;  // whole loops count up: 1.5 = halfway through the second loop
  float length = 0;       // clip length in seconds
  float speed = 1;
  bool loop = true;
};

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;

  // Parameters by name; unknown names are ignored (and logged once).
  void setBool(std::string_view name, bool value);
  void setFloat(std::string_view name, float value);
  void setInteger(std::string_view name, int value);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool getBool(std::string_view name) const;
  float getFloat(std::string_view name) const;
  int getInteger(std::string_view name) const;

  // Plays a state at once: "Walk" on the layer that holds it (or on `layer`), or a
  // full path "Base Layer.Walk". Without a normalised time a state that is already
  // playing keeps its time. False when there is no such state.
  bool play(std::string_view state, int layer = -1, float normalizedTime = std::numeric_limits<float>::quiet_NaN());
  // Fades to a state over `duration` seconds.
  bool crossFade(std::string_view state, float duration, int layer = -1);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  float getLayerWeight(int layer) const;
  void setLayerWeight(int layer, float weight);
  AnimatorStateInfo getCurrentStateInfo(int layer) const;
  const AnimationClip* currentClip(int layer) const;
  bool isInTransition(int layer) const;

  // Advances time, takes transitions, samples the pose and sends events.
  void evaluate(float deltaTime);

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<Animator>& t);

 private:
  struct LayerRun {
    int state = 0;
    float time = 0;  // seconds into the state (unwrapped)
    int previous = -1;
    float previousTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
  };
  void bind();
  int parameterIndex(std::string_view name) const;
  void enter(LayerRun& run, int state, float time, float fade);
  bool conditionsHold(const AnimatorTransition& t) const;
  void takeTransitions(int layerIndex);
  void fireEvents(const AnimatorState& state, float from, float to);
  void apply(const AnimationClip& clip, float time, float weight);
  const std::vector<Ref<Transform>>& bonesFor(const AnimationClip& clip);

  std::shared_ptr<AnimatorController> bound_;
  std::vector<float> values_;
  std::vector<LayerRun> layers_;
  std::unordered_map<const AnimationClip*, std::vector<Ref<Transform>>> bones_;
};

// Evaluates every enabled animator in the animation phase of the frame.
class AnimationSystem final : public WorldSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  void animate() override;
  void add(Animator& animator) { animators_.emplace_back(animator); }
  void remove(Animator& animator);

 private:
  World& world_;
  std::vector<Ref<Animator>> animators_;
};

AnimationSystem& animationOf(World& world);
// Registers Animator and the clip and controller loaders.
void registerAnimationTypes();
void registerAnimationLoaders(Assets& assets);

}  // namespace engine
