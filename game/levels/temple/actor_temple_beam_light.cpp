/*
 * Waits for the final gem's event, then marks the step complete and swaps fog for signs. OnStart
 * subscribes and OnResolved reacts.
 */
#include "game/levels/temple/actor_temple_beam_light.h"

#include "engine/graph/graph_port.h"
#include "game/levels/temple/temple_final_gem.h"

namespace game {

void ActorTempleBeamLight::describe(engine::TypeBuilder<ActorTempleBeamLight>& t) {
  Exposed::Field(t, "TempleTorchlight", &ActorTempleBeamLight::TempleTorchlight);
  Exposed::Field(t, "TempleFinalGem", &ActorTempleBeamLight::TempleFinalGem);
  Exposed::Field(t, "Signs", &ActorTempleBeamLight::Signs);
  Exposed::Field(t, "Fog", &ActorTempleBeamLight::Fog);
  DescribeQuest(t);
}

void ActorTempleBeamLight::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TempleTorchlight", TempleTorchlight);
  ports.input("TempleFinalGem", TempleFinalGem);
  ports.input("Signs", Signs);
  ports.input("Fog", Fog);
}

void ActorTempleBeamLight::CheckReferences() const {
  RequireComponent<game::TempleFinalGem>(TempleFinalGem, "TempleFinalGem");
  Require(Signs, "Signs");
  Require(Fog, "Fog");
}

TransitionPtr ActorTempleBeamLight::OnStart() {
  // Begin limits the subscription to the first start, so a repeated OnStart does not listen twice.
  if (Begin()) {
    auto& gem = RequireComponent<game::TempleFinalGem>(TempleFinalGem, "TempleFinalGem");
    Listen(&gem, gem.FinalGemResolved, this, &ActorTempleBeamLight::OnResolved);
  }
  return ActorAction::OnStart();
}

void ActorTempleBeamLight::OnResolved() {
  // The gem raises its event on every frame of contact, so this handler must stay repeatable:
  // setting the same flag and active states again changes nothing. A missing object is skipped and
  // the step still completes.
  completed = true;
  if (Signs) Signs->setActive(true);
  if (Fog) Fog->setActive(false);
}

}  // namespace game
