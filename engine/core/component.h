#pragma once
// Components: behaviour attached to a scene object, with the usual lifecycle.
//
//   onCreate      once, when the object is first active in the hierarchy (after injection)
//   onEnable      each time the component becomes enabled on an active object
//   onStart       once, before the component's first per-frame or physics-step hook
//   fixedUpdate   every physics step          update / lateUpdate   every frame
//   onDisable     each time it stops being enabled and active; its routines stop here
//   onDestroy     once, when it or its object is destroyed (only if onCreate ran)
//
// An exception thrown by a hook is logged for that frame; the frame loop carries on
// and calls the component again next time.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;    // engine/physics
struct Collision;  // engine/physics

// The argument of a message sent by name (animation events, for example).
using MessageArg = std::variant<std::monostate, float, int, std::string>;

class Component : public Referable {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, with onCreate done.
  bool isActiveAndEnabled() const { return effective_; }
  const TypeInfo* typeInfo() const { return type_; }
  std::string typeName() const;
  // "ObjectName (TypeName)", for log lines.
  std::string debugName() const;

  // Routines owned by this component; they stop when it is disabled or destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Lifecycle hooks.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Physics messages, delivered to the components of the collider's object and of its
  // body's object, whether or not they are enabled.
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onJointBreak(float /*breakForce*/) {}

  // The hooks and messages (ComponentHooks) this component's class overrides.
  uint32_t hooks() const { return hooks_; }

  // A message sent by name; return true when handled.
  virtual bool onMessage(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }

 private:
  friend class SceneObject;
  friend class World;
  void refreshState();
  void runHook(void (Component::*hook)(), const char* hookName);

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;  // in the world's list of components waiting to start
  bool effective_ = false;
  bool destroying_ = false;
  int updateSlot_ = -1;
  int lateSlot_ = -1;
  int fixedSlot_ = -1;
};

namespace detail {
template <typename T>
uint32_t componentHooks() {
  uint32_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  using TriggerMessage = void (Component::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), TriggerMessage>) hooks |= kHookTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), TriggerMessage>) hooks |= kHookTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), TriggerMessage>) hooks |= kHookTriggerExit;
  if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), void (Component::*)(const Collision&)>)
    hooks |= kHookCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::onJointBreak), void (Component::*)(float)>) hooks |= kHookJointBreak;
  return hooks;
}
}  // namespace detail

}  // namespace engine
