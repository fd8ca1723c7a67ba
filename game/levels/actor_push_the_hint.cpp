/*
 * Two events drive this step in a fixed order: the hint request sets a flag, and only then does
 * entering the platform's trigger start the turn. The turn's own update callback keeps the time
 * and sets the completion flag, which Tick reads to report and finish. Hooks are made once, on the
 * first start, and a hint already asked for still counts after a restart.
 */
#include "game/levels/actor_push_the_hint.h"

#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_helpers.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/objects/hint_control.h"
#include "game/puppet/i_player_control.h"
#include "game/services/analytics_controller.h"

namespace game {

void ActorPushTheHint::describe(engine::TypeBuilder<ActorPushTheHint>& t) {
  Exposed::Field(t, "inObject", &ActorPushTheHint::inObject);
  Exposed::Field(t, "Platform", &ActorPushTheHint::Platform);
  Exposed::Field(t, "PlatformTrigger", &ActorPushTheHint::PlatformTrigger);
  Exposed::Field(t, "QuestText", &ActorPushTheHint::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorPushTheHint::QuestIcon);
  t.inject("_hintControl", &ActorPushTheHint::_hintControl);
  t.inject("_analyticsController", &ActorPushTheHint::_analyticsController);
}

// The update callback captures this, so the tween must not outlive the step.
ActorPushTheHint::~ActorPushTheHint() { _turn.kill(); }

void ActorPushTheHint::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("Platform", Platform);
  ports.input("PlatformTrigger", PlatformTrigger);
}

void ActorPushTheHint::CheckReferences() const {
  Require(Platform, "Platform");
  RequireComponent<engine::Collider>(PlatformTrigger, "PlatformTrigger");
}

TransitionPtr ActorPushTheHint::OnStart() {
  t = 0;
  if (!_hooked) {
    Listen(_hintControl, _hintControl->OnHintRequest, this, &ActorPushTheHint::OnHint);
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorPushTheHint::OnTrigger);
    _hooked = true;
  }
  completed = false;
  _reported = false;
  return ActorAction::OnStart();
}

void ActorPushTheHint::OnTrigger(engine::Collider& trigger) {
  // An entry before the hint request leaves the trigger active, so the player can ask and then
  // enter it again.
  if (!PlatformTrigger || &trigger.object() != PlatformTrigger.get() || !hint || !Platform) return;
  // Switching the trigger off first keeps a second entry from restarting the turn.
  PlatformTrigger->setActive(false);
  _turn.kill();
  _turn = engine::tween::localRotateTo(Platform->transform(), {0, 180, 0}, kTurnSeconds).setEase(engine::Ease::Linear);
  _turn.onUpdate([this] {
    const engine::World* world = engine::World::current();
    t += world ? world->time().deltaTime() : 0.0f;
    // With updates 0.5 s apart the sum reaches 2.0 on the fourth, which is not enough, and 2.5 on
    // the fifth completes. The platform goes on turning after that.
    if (t > kDoneAfter) completed = true;
  });
}

TransitionPtr ActorPushTheHint::Tick() {
  if (!completed) return ActorAction::Tick();
  if (!_reported) _analyticsController->TutorialPassed("03_hint");
  _reported = true;
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
}

}  // namespace game
