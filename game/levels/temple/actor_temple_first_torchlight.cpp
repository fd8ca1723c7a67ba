/*
 * Shakes the torch loose, raises the gem platform, and completes when the torch is taken. OnStart
 * sets both props moving and subscribes; OnTorchTaken then marks completion and opens the
 * entrance.
 */
#include "game/levels/temple/actor_temple_first_torchlight.h"

#include "engine/graph/graph_port.h"
#include "game/levels/temple/temple_gem_platform.h"
#include "game/levels/temple/temple_torchlight.h"

namespace game {

void ActorTempleFirstTorchlight::describe(engine::TypeBuilder<ActorTempleFirstTorchlight>& t) {
  Exposed::Field(t, "TempleTorchlight", &ActorTempleFirstTorchlight::TempleTorchlight);
  Exposed::Field(t, "TempleEnterCollider", &ActorTempleFirstTorchlight::TempleEnterCollider);
  Exposed::Field(t, "TempleGemPlatform", &ActorTempleFirstTorchlight::TempleGemPlatform);
  DescribeQuest(t);
}

void ActorTempleFirstTorchlight::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TempleTorchlight", TempleTorchlight);
  ports.input("TempleEnterCollider", TempleEnterCollider);
  ports.input("TempleGemPlatform", TempleGemPlatform);
}

void ActorTempleFirstTorchlight::CheckReferences() const {
  RequireComponent<game::TempleTorchlight>(TempleTorchlight, "TempleTorchlight");
  // The blocker only has to exist, with no Collider asked for, because it is switched off as a
  // whole object.
  Require(TempleEnterCollider, "TempleEnterCollider");
  RequireComponent<game::TempleGemPlatform>(TempleGemPlatform, "TempleGemPlatform");
}

TransitionPtr ActorTempleFirstTorchlight::OnStart() {
  // The result is kept because it guards only the subscription below. Detach and LiftUp run on
  // every start, while the torch is listened to from the first start alone.
  const bool first = Begin();
  auto& torch = RequireComponent<game::TempleTorchlight>(TempleTorchlight, "TempleTorchlight");
  torch.Detach(kShakeSeconds, kShakeStrength);
  RequireComponent<game::TempleGemPlatform>(TempleGemPlatform, "TempleGemPlatform").LiftUp();
  if (first) Listen(&torch, torch.OnLoadUpEvent, this, &ActorTempleFirstTorchlight::OnTorchTaken);
  return ActorAction::OnStart();
}

void ActorTempleFirstTorchlight::OnTorchTaken() {
  completed = true;
  // With no blocker left to switch off, the step is still complete, since the flag is set first.
  if (TempleEnterCollider) TempleEnterCollider->setActive(false);
}

}  // namespace game
