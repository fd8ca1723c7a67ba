#pragma once
// The shape every level step shares (see docs/level-steps.md). A step is an action
// node of a level graph that waits for one thing to happen in the scene and then
// reports Done; the sequencer above it moves on.
//
// This base gives a step three things:
// - Puppet(): the character the step watches (the actor's player control).
// - Listen(owner, event, handler): subscribes one of the step's handlers to an event of
//   a scene component (the puppet, a lever, a box, the hint hub) once, and takes the
//   handler out again when the step is destroyed, if the owner still exists. A handler
//   that only sets the step's own flag has no effect after the step has ended, so
//   steps keep their handlers until then.
// - CheckReferences(): run for every step when the level's quest line is built, so a
//   missing scene reference, or one without the component the step needs, fails the
//   level's start with one message naming the graph file, the node and the field:
//     Graphs/Level1.json: node 'lever' (ActorTriggerLever), field 'Lever': no scene object is set
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"

namespace game {

class IPlayerControl;

class LevelStep : public ActorAction {
 public:
  ~LevelStep() override;

  // Throws a ContentError naming the graph file, the node and the field when a scene
  // reference the step needs is missing or lacks its component. Nothing by default.
  virtual void CheckReferences() const {}

 protected:
  IPlayerControl& Puppet() const;

  template <typename Owner, typename Self, typename... Args>
  void Listen(Owner* owner, engine::Event<Args...>& event, Self* self, void (Self::*handler)(Args...)) {
    if (!owner) return;
    event.subscribe(self, handler);
    engine::Ref<Owner> alive(owner);
    engine::Event<Args...>* e = &event;
    _unsubscribe.push_back([alive, e, self, handler] {
      if (alive.get()) e->unsubscribe(self, handler);
    });
  }

  // The checks: a set reference, and one that carries a component of type T.
  void Require(const engine::Ref<engine::SceneObject>& reference, const char* field) const;
  template <typename T>
  T& RequireComponent(const engine::Ref<engine::SceneObject>& reference, const char* field) const {
    Require(reference, field);
    T* component = reference->getComponent<T>();
    if (!component) Fail(field, "the object '" + reference->name() + "' has no " + ComponentName<T>());
    return *component;
  }
  [[noreturn]] void Fail(const char* field, const std::string& what) const;

 private:
  template <typename T>
  static std::string ComponentName() {
    return engine::typeNameOf(typeid(T));
  }
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace game
