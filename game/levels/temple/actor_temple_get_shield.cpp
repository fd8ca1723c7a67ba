/*
 * Shakes the shield loose and completes when it is taken into a hand.
 */
#include "game/levels/temple/actor_temple_get_shield.h"

#include "engine/graph/graph_port.h"
#include "game/levels/temple/temple_torchlight.h"
#include "game/objects/carriable.h"

namespace game {

void ActorTempleGetShield::describe(engine::TypeBuilder<ActorTempleGetShield>& t) {
  Exposed::Field(t, "TempleShield", &ActorTempleGetShield::TempleShield);
  DescribeQuest(t);
}

void ActorTempleGetShield::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TempleShield", TempleShield);
}

void ActorTempleGetShield::CheckReferences() const {
  // Both components must be on the same object: one does the shaking and falling, the other
  // reports the taking.
  RequireComponent<TempleTorchlight>(TempleShield, "TempleShield");
  RequireComponent<Carriable>(TempleShield, "TempleShield");
}

TransitionPtr ActorTempleGetShield::OnStart() {
  // This runs on every start. Unlike the egg and gem steps, SetCanBeCarried is not called here, so
  // carrying is left to the prop.
  RequireComponent<TempleTorchlight>(TempleShield, "TempleShield").Detach(kShakeSeconds, kShakeStrength);
  WatchTaken(TempleShield, "TempleShield");
  return ActorAction::OnStart();
}

}  // namespace game
