/*
 * Completes when the shield stand reports that its socket is filled; the event does all the work
 * after OnStart.
 */
#include "game/levels/temple/actor_temple_install_shield.h"

#include "engine/graph/graph_port.h"
#include "game/levels/temple/temple_shield_platform.h"

namespace game {

void ActorTempleInstallShield::describe(engine::TypeBuilder<ActorTempleInstallShield>& t) {
  Exposed::Field(t, "TempleShieldPlatform", &ActorTempleInstallShield::TempleShieldPlatform);
  DescribeQuest(t);
}

void ActorTempleInstallShield::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TempleShieldPlatform", TempleShieldPlatform);
}

void ActorTempleInstallShield::CheckReferences() const {
  // The component is checked here as well as in OnStart, which needs it to reach the event.
  RequireComponent<game::TempleShieldPlatform>(TempleShieldPlatform, "TempleShieldPlatform");
}

TransitionPtr ActorTempleInstallShield::OnStart() {
  // Subscribing on the first start only keeps one watch on the stand however often the step is
  // started. There is no matching unsubscribe in this class.
  if (Begin()) {
    auto& platform = RequireComponent<game::TempleShieldPlatform>(TempleShieldPlatform, "TempleShieldPlatform");
    CompleteOn(&platform, platform.OnSocketInstalled);
  }
  return ActorAction::OnStart();
}

}  // namespace game
