#pragma once
// The hierarchical action machine. An action is both a state and a machine: it holds
// child actions (its available actions), runs at most one of them (its current
// action) and turns the transitions its current child returns into changes between
// siblings. Each frame the parent ticks its current child; the child's transition is
// classified by its exact class:
//
//   ChangeTo        the parent ends the child, starts the named sibling; passes nothing up
//   SuspendFor      as ChangeTo, also pushes the left child on the suspended stack; passed up
//   Done            logged, the child stays current; passed up (a sequencer moves on)
//   WaitForSeconds  advanced by the frame time; passes nothing up
//
// A tick that changes nothing allocates nothing: the events it raises are empty checks
// and "nothing" is a null pointer.
//
// The machine is also a node of the node-graph framework, so that every action class
// can be placed in a designer's graph.
#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/graph/graph_node.h"
#include "game/actions/action_map.h"
#include "game/actions/change_to.h"
#include "game/actions/done.h"
#include "game/actions/i_action.h"
#include "game/actions/suspend_for.h"
#include "game/actions/transition.h"
#include "game/actions/type_key.h"
#include "game/actions/wait_for_seconds.h"
#include "game/util/argument_null_error.h"

namespace game {

template <typename T>
class StateMachine : public engine::GraphNode, public IAction<T> {
 public:
  StateMachine() = default;
  ~StateMachine() override = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // The child actions this machine can run, in order of first insertion.
  const ActionMap<T>& AvailableAction() const { return _availableAction; }
  // Actions left through a SuspendFor (never popped by the machine).
  const std::vector<T*>& SuspendedActionStack() const { return _suspendedActionStack; }
  T* CurrentAction() const { return _currentAction; }
  void SetCurrentAction(T* value) { _currentAction = value; }

  // Invokes OnDispose; nothing else.
  virtual void Dispose() { OnDispose.raise(); }
  // Stores `action` under `type`, replacing what was stored there. Does not start it.
  virtual void AddAction(TypeKey type, T* action) { _availableAction.Set(type, action); }
  TransitionPtr Tick() override;

  // Ends the current action and starts the one stored under `type`. Throws
  // ArgumentNullError ("try get: {type} Null") when nothing is stored there; by then the
  // current action's OnEnd has run and the current action is unchanged. Returns the
  // transition that redirected the change, if the ended or started action returned one.
  TransitionPtr MakeTransition(TypeKey type);
  // The current action finished without naming a successor: only logs it.
  bool LeftWithoutTransition(TypeKey type);

  engine::Event<T*> OnBehaviourChanged;  // the new current action, after a completed change
  engine::Event<> PropagateOnEnd;        // the current child reported Done
  engine::Event<> PropogateOnSuspendFor;  // after a SuspendFor change
  engine::Event<> PropogateOnResume;      // declared; never raised
  engine::Event<> PropogateOnStart;       // a child was started by Tick or by a ChangeTo
  // The transition most recently returned by a child's OnEnd or OnStart during a change.
  TransitionPtr nextBehaviour;
  engine::Event<> OnTick;     // at the start of every Tick
  engine::Event<> OnDispose;  // by Dispose
  engine::Event<> OnStartAction;
  engine::Event<T*> OnStartActionInstance;
  engine::Event<> OnEndAction;
  engine::Event<T*> OnEndActionInstance;
  engine::Event<> OnSuspendAction;  // declared; never invoked
  engine::Event<> OnResumeAction;   // declared; never invoked

 private:
  // Steps 4 to 7 of a change: start the action stored under `type`.
  TransitionPtr Enter(TypeKey type);

  // A chain of redirects longer than this is a loop between hooks; stop it with an
  // error instead of recursing until the stack runs out.
  static constexpr int kMaxRedirects = 16;

  ActionMap<T> _availableAction;
  std::vector<T*> _suspendedActionStack;
  T* _currentAction = nullptr;
  int _redirects = 0;
};

template <typename T>
TransitionPtr StateMachine<T>::Tick() {
  OnTick.raise();
  if (_availableAction.Empty()) return nullptr;
  if (!_currentAction) {
    _currentAction = _availableAction.First().second;
    if (_currentAction) _currentAction->OnStart();
    PropogateOnStart.raise();
    if (!_currentAction) return nullptr;
  }

  TransitionPtr transition = _currentAction->Tick();
  if (!transition) return nullptr;

  const std::type_info& kind = typeid(*transition);
  if (kind == typeid(ChangeTo)) {
    MakeTransition(transition->type);
    PropogateOnStart.raise();
    return nullptr;
  }
  if (kind == typeid(SuspendFor)) {
    _suspendedActionStack.push_back(_currentAction);
    MakeTransition(transition->type);
    PropogateOnSuspendFor.raise();
    return transition;
  }
  if (kind == typeid(Done)) {
    LeftWithoutTransition(transition->type);
    PropagateOnEnd.raise();
    return transition;
  }
  if (kind == typeid(WaitForSeconds)) {
    static_cast<WaitForSeconds&>(*transition).WaitTick();
    return nullptr;
  }
  return nullptr;
}

template <typename T>
TransitionPtr StateMachine<T>::MakeTransition(TypeKey type) {
  T* leaving = _currentAction;
  const TypeKey from = leaving ? TypeKey::OfInstance(*leaving) : TypeKey();
  engine::Log::info("MakeTransition: from {0} to {1}", from, type);
  nextBehaviour = leaving ? leaving->OnEnd() : nullptr;
  if (nextBehaviour && !(nextBehaviour->type == from)) {
    // The ended action named another successor: start that one. The left action has
    // already ended, so the redirect skips the ending step.
    TransitionPtr redirect = nextBehaviour;
    Enter(redirect->type);
    return redirect;
  }
  return Enter(type);
}

template <typename T>
TransitionPtr StateMachine<T>::Enter(TypeKey type) {
  T* found = _availableAction.Find(type);
  if (!found) throw ArgumentNullError(fmt::format("try get: {0} Null", type));
  _currentAction = found;
  nextBehaviour = found->OnStart();
  if (nextBehaviour && !(nextBehaviour->type == TypeKey::OfInstance(*found))) {
    // The started action asked for another one at once: a full change away from it.
    TransitionPtr redirect = nextBehaviour;
    if (_redirects >= kMaxRedirects)
      throw std::logic_error(fmt::format("MakeTransition: redirect loop at {0}", redirect->type));
    ++_redirects;
    struct Unwind {
      int& count;
      ~Unwind() { --count; }
    } unwind{_redirects};
    MakeTransition(redirect->type);
    return redirect;
  }
  OnBehaviourChanged.raise(found);
  return nullptr;
}

template <typename T>
bool StateMachine<T>::LeftWithoutTransition(TypeKey type) {
  engine::Log::info("LeftWithoutTransition: from {0} to {1}",
                    _currentAction ? TypeKey::OfInstance(*_currentAction) : TypeKey(), type);
  return true;
}

}  // namespace game
