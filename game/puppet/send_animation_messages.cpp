/*
 * Maps animation event names to fixed pushes on the character's body physics. The name is compared
 * with each known event in turn; the answer is true when one matched and its push was requested,
 * and false for an unknown name or when there is no body.
 */
#include "game/puppet/send_animation_messages.h"

#include "game/puppet/character_physics.h"

namespace game {

void SendAnimationMessages::describe(engine::TypeBuilder<SendAnimationMessages>& t) {
  t.field("characterPhysics", &SendAnimationMessages::characterPhysics);
}

bool SendAnimationMessages::onMessage(std::string_view name, const engine::MessageArg&) {
  CharacterPhysics* physics = characterPhysics.get();
  if (!physics) return false;
  const engine::Vector3 up = engine::Vector3::up();
  if (name == "KickLeftLegForward") physics->AddForwardForceToLeftLeg(1.5f, 2);
  else if (name == "KickRightLegForward") physics->AddForwardForceToRightLeg(1.5f, 2);
  else if (name == "KickLeftLegUp") physics->AddForwardForceToLeftLeg(0, 3);
  else if (name == "KickRightLegUp") physics->AddForwardForceToRightLeg(0, 3);
  else if (name == "KickLeftLegBack") {
    // A back kick pulls the named leg backward and down, both values being negative, while the
    // other leg is pushed straight up.
    physics->AddForwardForceToLeftLeg(-0.9f, -1.5f);
    physics->AddForwardForceToRightLeg(0, 2.5f);
  } else if (name == "KickRightLegBack") {
    physics->AddForwardForceToRightLeg(-0.9f, -1.5f);
    physics->AddForwardForceToLeftLeg(0, 2.5f);
  } else if (name == "PushSpineUp") physics->AddForceToSpine(up * 8.5f);
  else if (name == "PushSpineUpSlightly") physics->AddForceToSpine(up * 2.5f);
  else return false;
  // True means the name was recognised, even if the body physics then skips the push.
  return true;
}

}  // namespace game
