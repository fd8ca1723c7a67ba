/*
 * Listens for the puppet's contacts and turns a matching one into a flag, which the inherited Tick
 * reports as Done.
 */
#include "game/levels/pinball/invisible_pin.h"

#include "engine/physics/collision.h"
#include "game/levels/pinball/invisible_pin_controller.h"
#include "game/puppet/i_player_control.h"

namespace game {

void InvisiblePin::describe(engine::TypeBuilder<InvisiblePin>& t) {
  DescribeStep(t);
}

TransitionPtr InvisiblePin::OnStart() {
  // OnStart can run more than once; the flag keeps a single subscription, so one contact is
  // handled once.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnCollisionEnterEvent, this, &InvisiblePin::OnContact);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void InvisiblePin::OnContact(const engine::Collision& collision) {
  engine::SceneObject* other = collision.object.get();
  if (!other || !other->compareTag("InvisiblePin")) return;
  if (InvisiblePinController* hidden = other->getComponent<InvisiblePinController>()) hidden->Activate();
  completed = true;
}

}  // namespace game
