#pragma once
// A small action family for machine tests: each action records its lifecycle calls in
// a shared journal and returns from Tick whatever its script says.
#include <functional>
#include <string>
#include <vector>

#include "game/actions/state_machine.h"

namespace game::test {

class ScriptedAction : public StateMachine<ScriptedAction> {
 public:
  ScriptedAction(std::vector<std::string>& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

  IActor* Get_actor() const override { return nullptr; }
  void Set_actor(IActor*) override {}
  IActorLocomotion* Get_actorLocomotion() const override { return nullptr; }
  void Set_actorLocomotion(IActorLocomotion*) override {}
  IActorBody* Get_actorBody() const override { return nullptr; }
  void Set_actorBody(IActorBody*) override {}
  IActorVision* Get_actorVision() const override { return nullptr; }
  void Set_actorVision(IActorVision*) override {}
  IActorNavigation* Get_actorNavigation() const override { return nullptr; }
  void Set_actorNavigation(IActorNavigation*) override {}
  IActorArmoury* Get_actorArmoury() const override { return nullptr; }
  void Set_actorArmoury(IActorArmoury*) override {}

  TransitionPtr OnStart() override {
    _journal.push_back(_label + ".OnStart");
    return onStart ? onStart() : nullptr;
  }
  TransitionPtr OnEnd() override {
    _journal.push_back(_label + ".OnEnd");
    return onEnd ? onEnd() : nullptr;
  }
  TransitionPtr OnSuspend() override { return nullptr; }
  TransitionPtr OnResume() override { return nullptr; }
  TransitionPtr Tick() override {
    _journal.push_back(_label + ".Tick");
    if (script) return script();
    return StateMachine::Tick();
  }

  std::function<TransitionPtr()> script;  // replaces the machine tick over the children
  std::function<TransitionPtr()> onStart;
  std::function<TransitionPtr()> onEnd;

 private:
  std::vector<std::string>& _journal;
  std::string _label;
};

// Distinct classes, so that each has its own type key.
struct Walk : ScriptedAction { using ScriptedAction::ScriptedAction; };
struct Fall : ScriptedAction { using ScriptedAction::ScriptedAction; };
struct Rise : ScriptedAction { using ScriptedAction::ScriptedAction; };
struct Root : ScriptedAction { using ScriptedAction::ScriptedAction; };

// Derived from ChangeTo: the machine classifies by exact class, so it matches nothing.
class LooseChangeTo : public ChangeTo {
 public:
  using ChangeTo::ChangeTo;
};

}  // namespace game::test
