/*
 * Links a trigger event to the step's end through `completed`. OnStart subscribes to the puppet's
 * trigger event and hands out the lamp; OnTrigger starts the reveal and sets the flag; Tick sees
 * the flag, sits out the wait, takes the lamp back and reports Done.
 */
#include "game/levels/noir/noir_actor_killer_sign.h"

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_helpers.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/objects/carriable.h"
#include "game/puppet/i_player_control.h"

namespace game {

void NoirActorKillerSign::describe(engine::TypeBuilder<NoirActorKillerSign>& t) {
  Exposed::Field(t, "KillerSign", &NoirActorKillerSign::KillerSign);
  Exposed::Field(t, "UFLamp", &NoirActorKillerSign::UFLamp);
  Exposed::Field(t, "QuestText", &NoirActorKillerSign::QuestText);
  Exposed::Field(t, "QuestIcon", &NoirActorKillerSign::QuestIcon);
  Exposed::Field(t, "completed", &NoirActorKillerSign::completed);
}

void NoirActorKillerSign::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("KillerSign", KillerSign);
  ports.input("UFLamp", UFLamp);
}

void NoirActorKillerSign::CheckReferences() const {
  // The step advances on a trigger-enter event alone, so a collider that is not a trigger is
  // reported here.
  if (!RequireComponent<engine::Collider>(KillerSign, "KillerSign").isTrigger())
    Fail("KillerSign", "the collider of '" + KillerSign->name() + "' is not a trigger");
  RequireComponent<engine::Renderer>(KillerSign, "KillerSign");
  RequireComponent<Carriable>(UFLamp, "UFLamp");
}

TransitionPtr NoirActorKillerSign::OnStart() {
  IPlayerControl& puppet = Puppet();
  // A repeated start must not subscribe the handler a second time.
  if (!_hooked) {
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &NoirActorKillerSign::OnTrigger);
    _hooked = true;
  }
  if (UFLamp) {
    // The lamp is placed and made carriable before it is switched on, so it never shows up at its
    // old spot.
    UFLamp->transform().setPosition(puppet.GetBodyCenter());
    if (Carriable* lamp = UFLamp->getComponent<Carriable>()) lamp->SetCanBeCarried(true);
    UFLamp->setActive(true);
  }
  return ActorAction::OnStart();
}

void NoirActorKillerSign::OnTrigger(engine::Collider& trigger) {
  // The event reports whichever trigger the puppet enters, so the object's identity is compared
  // with the sign.
  if (!KillerSign || &trigger.object() != KillerSign.get()) return;
  trigger.setEnabled(false);
  if (engine::Renderer* sign = KillerSign->getComponent<engine::Renderer>()) {
    // Both lambdas hold the material by shared pointer and do not capture the step, so the colour
    // change does not depend on the step's lifetime; the link ties it to the sign's object.
    std::shared_ptr<engine::Material> look = sign->material();
    engine::Ref<engine::SceneObject> alive(KillerSign.get());
    engine::tween::to<engine::Color>([look] { return look->color(); }, [look](engine::Color c) { look->setColor(c); },
                                     engine::Color::white(), kRevealSeconds)
        .setLink(alive);
  }
  // Set at once, even if the sign has no renderer; the 4 s wait therefore runs alongside the 4 s
  // colour change, not after it.
  completed = true;
}

TransitionPtr NoirActorKillerSign::Tick() {
  if (!completed) return ActorAction::Tick();
  if (!_waitForSeconds->Completed()) return _waitForSeconds;
  if (UFLamp) {
    UFLamp->setActive(false);
    if (Carriable* lamp = UFLamp->getComponent<Carriable>()) {
      // Carrying is forbidden before the drop, so the lamp is already barred when it leaves the
      // hands.
      lamp->SetCanBeCarried(false);
      lamp->Drop();
    }
  }
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "Test");
}

}  // namespace game
