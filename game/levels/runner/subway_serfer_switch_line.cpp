/*
 * Slides the puppet sideways a little each tick and hands control back to the run action when the
 * time is up. OnStart resets the clock, so each start gets a full slide.
 */
#include "game/levels/runner/subway_serfer_switch_line.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "game/actions/change_to.h"
#include "game/levels/runner/subway_serfer_run_action.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/i_player_control.h"

namespace game {

void SubwaySerferSwitchLine::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr SubwaySerferSwitchLine::OnStart() {
  t = 0;
  return ActorAction::OnStart();
}

TransitionPtr SubwaySerferSwitchLine::Tick() {
  // Tested before time is added: with ticks of 0.2 s, three moves run (0.6 s, 2.4 units at speed
  // 4) and the fourth tick changes state.
  if (t >= kSeconds) return ChangeTo::Make<SubwaySerferRunAction>("true");
  const engine::World* world = engine::World::current();
  const float dt = world ? world->time().deltaTime() : 0.0f;
  t += dt;
  engine::Transform& placement = PuppetHub(*this).transform();
  placement.setPosition(placement.position() + placement.right() * (Speed * dt));
  return nullptr;
}

}  // namespace game
