/*
 * Plays layered state machines on the bones of a scene object. Enabled animators are listed with
 * their world's animation system, whose `animate` evaluates them with the frame's time step. An
 * evaluation goes layer by layer: take at most one transition, advance the state's time, write the
 * blended pose to the bones, then send the clip's events. Parameter setters only store values for
 * the next evaluation to read, while `play` and `crossFade` switch state at once. `bind` fits the
 * stored values, layer runs and bone cache to the current controller, so it comes first in
 * whatever writes to them.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/core_types.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

// Creates the system on first use, so callers need no set-up order; later calls return the same
// one.
AnimationSystem& animationOf(World& world) {
  if (AnimationSystem* s = world.system<AnimationSystem>()) return *s;
  return world.addSystem<AnimationSystem>(world);
}

void AnimationSystem::animate() {
  const float dt = world_.time().deltaTime();
  // Goes by index and reads the size anew each round, because an event handler run by `evaluate`
  // may enable or disable animators and so change the list.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i].get()) {
      // Caught per animator, so that one failure does not stop the others.
      try {
        a->evaluate(dt);
      } catch (const std::exception& ex) {
        Log::error("Exception in {0}.animate: {1}", a->debugName(), ex.what());
      }
    }
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

// Only blanks the entry: erasing here would shift the indices under a running `animate`, which
// drops blank entries itself at its end.
void AnimationSystem::remove(Animator& animator) {
  for (auto& r : animators_)
    if (r.get() == &animator) r.reset();
}

void registerAnimationLoaders(Assets& assets) {
  assets.registerLoader<AnimationClip>([](const std::string& path, const Json& j) { return parseAnimationClip(path, j); });
  // The loader holds `assets` by reference and must not outlive it.
  assets.registerLoader<AnimatorController>(
      [&assets](const std::string& path, const Json& j) { return parseAnimatorController(assets, path, j); });
}

void registerAnimationTypes() {
  registerCoreTypes();
  auto& r = TypeRegistry::global();
  r.add<AnimationClip, Asset>("AnimationClip");
  r.add<AnimatorController, Asset>("AnimatorController");
  r.add<Animator, Component>("Animator");
}

void Animator::describe(TypeBuilder<Animator>& t) {
  t.field("controller", &Animator::controller);
  t.field("speed", &Animator::speed);
}

void Animator::onCreate() { bind(); }
void Animator::onEnable() { animationOf(world()).add(*this); }
// Layer times and parameters stay as they are, so an animator enabled again goes on from where it
// stopped.
void Animator::onDisable() { animationOf(world()).remove(*this); }

void Animator::bind() {
  // Nothing is reset while the controller stays the same. A new one starts over with default
  // parameters, default states and an empty bone cache.
  if (bound_ == controller && (controller || !layers_.empty())) return;
  bound_ = controller;
  values_.clear();
  layers_.clear();
  bones_.clear();
  if (!controller) return;
  for (const auto& p : controller->parameters) values_.push_back(p.defaultValue);
  for (const auto& l : controller->layers) {
    LayerRun run;
    run.state = l.defaultState;
    run.weight = l.weight;
    layers_.push_back(run);
  }
}

int Animator::parameterIndex(std::string_view name) const {
  return controller ? controller->findParameter(name) : -1;
}

// Every parameter kind is kept as a float, a true bool or a set trigger as 1. Names without an
// index are ignored.
void Animator::setBool(std::string_view name, bool value) {
  bind();
  if (int i = parameterIndex(name); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::setFloat(std::string_view name, float value) {
  bind();
  if (int i = parameterIndex(name); i >= 0) values_[static_cast<size_t>(i)] = value;
}
void Animator::setInteger(std::string_view name, int value) {
  bind();
  if (int i = parameterIndex(name); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
// A trigger stays set until a transition that names it is taken or `resetTrigger` clears it.
void Animator::setTrigger(std::string_view name) { setBool(name, true); }
void Animator::resetTrigger(std::string_view name) { setBool(name, false); }
bool Animator::getBool(std::string_view name) const {
  int i = parameterIndex(name);
  // The getters are const and do not bind, so a newly assigned controller may have more parameters
  // than there are values; hence the check against the size.
  return i >= 0 && i < static_cast<int>(values_.size()) && values_[static_cast<size_t>(i)] != 0;
}
float Animator::getFloat(std::string_view name) const {
  int i = parameterIndex(name);
  return i >= 0 && i < static_cast<int>(values_.size()) ? values_[static_cast<size_t>(i)] : 0.0f;
}
int Animator::getInteger(std::string_view name) const { return static_cast<int>(std::lround(getFloat(name))); }

float Animator::getLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}
void Animator::setLayerWeight(int layer, float weight) {
  bind();
  // The weight of layer 0 is stored too, but `evaluate` plays that layer at full weight.
  if (layer >= 0 && layer < layerCount()) layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Only one outgoing state is kept. When a fade from A to B is cut short by one to C, B becomes the
// outgoing state and A drops out at once. The old state and time must be saved before they are
// overwritten below.
void Animator::enter(LayerRun& run, int state, float time, float fade) {
  if (fade > 0) {
    run.previous = run.state;
    run.previousTime = run.time;
    run.fadeElapsed = 0;
    run.fadeDuration = fade;
  } else {
    run.previous = -1;
  }
  run.state = state;
  run.time = time;
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
  bind();
  if (!controller) return false;
  std::string_view stateName = state;
  int layerIndex = layer;
  // "Base.Walk" looks for Walk in the layer Base, and a layer found this way overrides the `layer`
  // argument. If no layer has that name, the argument still counts, and a negative one makes the
  // call fail.
  if (auto dot = state.find('.'); dot != std::string_view::npos) {
    const std::string_view layerName = state.substr(0, dot);
    for (size_t i = 0; i < controller->layers.size(); ++i)
      if (controller->layers[i].name == layerName) layerIndex = static_cast<int>(i);
    if (layerIndex < 0) return false;
    stateName = state.substr(dot + 1);
  }
  for (int i = 0; i < layerCount(); ++i) {
    // A negative index searches the layers in order, and the first one that has the state plays
    // it.
    if (layerIndex >= 0 && i != layerIndex) continue;
    const AnimatorLayer& l = controller->layers[static_cast<size_t>(i)];
    const int s = l.findState(stateName);
    if (s < 0) continue;
    LayerRun& run = layers_[static_cast<size_t>(i)];
    const AnimatorState& st = l.states[static_cast<size_t>(s)];
    const float length = st.clip ? st.clip->length : 1.0f;
    // NaN means no start time was asked for: a state already playing runs on, another starts at 0.
    // Otherwise 0.5 in a clip of 2 s starts at 1 s.
    if (std::isnan(normalizedTime)) {
      if (run.state != s) enter(run, s, 0, 0);
    } else {
      enter(run, s, normalizedTime * length, 0);
    }
    // Also needed when `enter` was skipped above, to end a fade still running into this state.
    run.previous = -1;
    return true;
  }
  return false;
}

// Takes a plain state name, without the layer prefix that `play` accepts. A state already playing
// is started again from 0 and fades in over itself; a duration of 0 switches at once.
bool Animator::crossFade(std::string_view state, float duration, int layer) {
  bind();
  if (!controller) return false;
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const int s = controller->layers[static_cast<size_t>(i)].findState(state);
    if (s < 0) continue;
    enter(layers_[static_cast<size_t>(i)], s, 0, duration);
    return true;
  }
  return false;
}

AnimatorStateInfo Animator::getCurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller || layer < 0 || layer >= layerCount()) return info;
  const AnimatorLayer& l = controller->layers[static_cast<size_t>(layer)];
  if (l.states.empty()) return info;
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  const AnimatorState& st = l.states[static_cast<size_t>(run.state)];
  info.name = st.name;
  info.fullPath = l.name + "." + st.name;
  info.length = st.clip ? st.clip->length : 0.0f;
  info.speed = st.speed;
  info.loop = st.clip ? st.clip->loop : false;
  // Not wrapped: 2.5 means halfway through the third loop. During a fade this describes the
  // incoming state.
  info.normalizedTime = info.length > 0 ? run.time / info.length : 0.0f;
  return info;
}

const AnimationClip* Animator::currentClip(int layer) const {
  if (!controller || layer < 0 || layer >= layerCount()) return nullptr;
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  const auto& states = controller->layers[static_cast<size_t>(layer)].states;
  return states.empty() ? nullptr : states[static_cast<size_t>(run.state)].clip.get();
}

bool Animator::isInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].previous >= 0;
}

// A transition without conditions passes, which leaves the decision to its exit time, if it has
// one.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const float v = values_[static_cast<size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      // Both sides are rounded, so a stored 2.4 equals a threshold of 2.
      case ConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
      case ConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes the first transition that fits, in the controller's order, and at most one per call.
void Animator::takeTransitions(int layerIndex) {
  const AnimatorLayer& l = controller->layers[static_cast<size_t>(layerIndex)];
  LayerRun& run = layers_[static_cast<size_t>(layerIndex)];
  const AnimatorState& current = l.states[static_cast<size_t>(run.state)];
  const float length = current.clip ? current.clip->length : 1.0f;
  // Any-state transitions first, then those out of the current state.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : l.transitions) {
      if ((pass == 0) != (t.from < 0)) continue;
      if (t.from >= 0 && t.from != run.state) continue;
      if (t.from < 0 && t.to == run.state) continue;  // an any-state transition does not restart its own target
      // Time is not wrapped, so an exit time stays reached in later loops. With a length of 2 s
      // and an exit time of 0.75 the way opens at 1.5 s; without a clip, the length counts as 1 s.
      if (t.hasExitTime && run.time / length < t.exitTime) continue;
      if (!conditionsHold(t)) continue;
      // Cleared only once the transition is certain. Layers run in order, so a trigger used by
      // layer 0 is already gone when layer 1 looks.
      for (const AnimatorCondition& c : t.conditions)
        if (controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
          values_[static_cast<size_t>(c.parameter)] = 0;  // triggers are consumed by the transition that used them
      enter(run, t.to, 0, t.duration);
      return;
    }
  }
}

// The span excludes `from` and includes `to`, so a mark hit exactly at the end of one step is not
// sent again by the next. Nothing is sent when time runs backwards.
void Animator::fireEvents(const AnimatorState& state, float from, float to) {
  if (!state.clip || state.clip->events.empty() || to <= from) return;
  const AnimationClip& clip = *state.clip;
  auto crossed = [&](float mark) {
    if (!clip.loop) return from < mark && mark <= to;
    // A looping clip passes every mark once per loop.
    const float firstLoop = std::floor(from / clip.length);
    // For a length of 1 and a mark at 0.25, a step from 0.9 to 1.3 misses 0.25 in loop 0 and hits
    // 1.25 in loop 1. An event is sent at most once per call, however many loops the step spans.
    for (float loop = firstLoop; loop * clip.length <= to; loop += 1) {
      const float at = loop * clip.length + mark;
      if (from < at && at <= to) return true;
    }
    return false;
  };
  for (const AnimationEvent& e : clip.events)
    if (crossed(e.time)) object().sendMessage(e.function, e.arg);
}

// Looks the bones up once per clip, in the order of its curves. A bone that is not found is cached
// as null, so one added later stays unused until `bind` clears the cache.
const std::vector<Ref<Transform>>& Animator::bonesFor(const AnimationClip& clip) {
  auto it = bones_.find(&clip);
  if (it != bones_.end()) return it->second;
  std::vector<Ref<Transform>> bones;
  for (const AnimationCurve& c : clip.curves) {
    SceneObject* bone = c.bone == object().name() ? &object()
                        : c.bone.find('/') != std::string::npos ? object().find(c.bone)
                                                                 : object().findDeep(c.bone);
    bones.emplace_back(bone ? &bone->transform() : nullptr);
  }
  return bones_.emplace(&clip, std::move(bones)).first->second;
}

void Animator::apply(const AnimationClip& clip, float time, float weight) {
  if (weight <= 0) return;
  // A looping clip of 1 s at time 2.3 is sampled at 0.3; one that does not loop holds its last
  // pose.
  const float t = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
  const auto& bones = bonesFor(clip);
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    Transform* bone = bones[i].get();
    if (!bone) continue;
    const AnimationCurve& c = clip.curves[i];
    if (c.property == CurveProperty::Rotation) {
      const Quaternion q = c.sampleRotation(t);
      // A partial weight blends from the bone's present pose, so the result depends on what was
      // applied before it.
      bone->setLocalRotation(weight >= 1 ? q : slerp(bone->localRotation(), q, weight));
    } else {
      const Vector3 p = c.samplePosition(t);
      bone->setLocalPosition(weight >= 1 ? p : lerp(bone->localPosition(), p, weight));
    }
  }
}

void Animator::evaluate(float deltaTime) {
  bind();
  if (!controller) return;
  const float dt = deltaTime * speed;
  for (int i = 0; i < layerCount(); ++i) {
    const AnimatorLayer& l = controller->layers[static_cast<size_t>(i)];
    if (l.states.empty()) continue;  // a controller built in code may have an empty layer
    // Comes before time advances, so a state entered here already moves in this frame.
    takeTransitions(i);
    LayerRun& run = layers_[static_cast<size_t>(i)];
    const AnimatorState& st = l.states[static_cast<size_t>(run.state)];
    const float before = run.time;
    // The first evaluation of a state also passes marks at its very start.
    const float from = before == 0 ? -1e-6f : before;
    run.time += dt * st.speed;
    const float layerWeight = i == 0 ? 1.0f : run.weight;
    if (run.previous >= 0) {
      // The fade runs on the animator's speed, not the state's. A fade of 0.2 s with steps of 0.05
      // s blends at 0.25, 0.5, 0.75 and 1, and then ends.
      run.fadeElapsed += dt;
      run.previousTime += dt;
      const AnimatorState& prev = l.states[static_cast<size_t>(run.previous)];
      // The outgoing pose goes first at the full layer weight, and the incoming one is blended
      // over it; swapping them would reverse the fade.
      if (prev.clip) apply(*prev.clip, run.previousTime, layerWeight);
      const float blend = run.fadeDuration > 0 ? std::min(1.0f, run.fadeElapsed / run.fadeDuration) : 1.0f;
      if (st.clip) apply(*st.clip, run.time, layerWeight * blend);
      if (blend >= 1) run.previous = -1;
    } else if (st.clip) {
      apply(*st.clip, run.time, layerWeight);
    }
    // Sent after the pose is written, so handlers find this layer's bones already moved.
    fireEvents(st, from, run.time);
  }
}

}  // namespace engine
