/*
 * Completes when the platform reports a filled socket, and makes the puppet let go of the torch on
 * the way. OnStart adds both subscriptions once; running_ decides whether OnTrigger may act on the
 * puppet's event.
 */
#include "game/levels/temple/actor_temple_install_gem.h"

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "game/levels/temple/temple_gem_platform.h"
#include "game/levels/temple/temple_torchlight.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorTempleInstallGem::describe(engine::TypeBuilder<ActorTempleInstallGem>& t) {
  Exposed::Field(t, "TempleGemPlatform", &ActorTempleInstallGem::TempleGemPlatform);
  Exposed::Field(t, "TempleTorchlight", &ActorTempleInstallGem::TempleTorchlight);
  DescribeQuest(t);
}

void ActorTempleInstallGem::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TempleGemPlatform", TempleGemPlatform);
  ports.input("TempleTorchlight", TempleTorchlight);
}

void ActorTempleInstallGem::CheckReferences() const {
  RequireComponent<game::TempleGemPlatform>(TempleGemPlatform, "TempleGemPlatform");
  RequireComponent<game::TempleTorchlight>(TempleTorchlight, "TempleTorchlight");
}

TransitionPtr ActorTempleInstallGem::OnStart() {
  // Set outside the Begin guard because the listener is added once but must work again on each
  // later start.
  running_ = true;
  if (Begin()) {
    auto& platform = RequireComponent<game::TempleGemPlatform>(TempleGemPlatform, "TempleGemPlatform");
    CompleteOn(&platform, platform.OnSocketInstalled);
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorTempleInstallGem::OnTrigger);
  }
  return ActorAction::OnStart();
}

TransitionPtr ActorTempleInstallGem::OnEnd() {
  // OnEnd does not remove the trigger listener; clearing this flag is what keeps it from dropping
  // the torch between runs.
  running_ = false;
  return ActorAction::OnEnd();
}

void ActorTempleInstallGem::OnTrigger(engine::Collider&) {
  // The test asks only whether the right hand is full, not what it holds, and entering any trigger
  // volume is enough.
  if (!running_ || !Puppet().IsCarrying(UpperBodySide::Right)) return;
  auto* torch = TempleTorchlight ? TempleTorchlight->getComponent<game::TempleTorchlight>() : nullptr;
  if (!torch) return;
  // The torch leaves the hand first, and only then is carrying turned off, so it cannot be picked
  // up again.
  torch->Drop();
  torch->EnableCarry(false);
}

}  // namespace game
