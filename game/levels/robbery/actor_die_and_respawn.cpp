/*
 * Handles a knock-out in two stages. OnKnockedOut shows the overlay and, the first time, freezes
 * time and sets `launched`; Tick then adds up real time and, once the delay is reached, unfreezes
 * time and asks the flow control for a restart. Both injected controls must be set by then.
 */
#include "game/levels/robbery/actor_die_and_respawn.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/composition/i_flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/composition/level_timer.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorDieAndRespawn::describe(engine::TypeBuilder<ActorDieAndRespawn>& t) {
  Exposed::Field(t, "bustedCanvas", &ActorDieAndRespawn::bustedCanvas);
  t.inject("_timeControl", &ActorDieAndRespawn::_timeControl);
  t.inject("_flowControl", &ActorDieAndRespawn::_flowControl);
}

void ActorDieAndRespawn::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("bustedCanvas", bustedCanvas);
}

TransitionPtr ActorDieAndRespawn::OnStart() {
  // A new start clears the countdown but not `_hooked`, since the subscription is still in place.
  launched = false;
  completed = false;
  restarted = false;
  _realSeconds = 0;
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerKnockedOutEvent, this, &ActorDieAndRespawn::OnKnockedOut);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorDieAndRespawn::OnKnockedOut() {
  if (engine::SceneObject* canvas = bustedCanvas.get()) canvas->setActive(true);
  // Tested after the overlay is shown, so a later knock-out shows it again without resetting the
  // countdown.
  if (launched) return;
  _timeControl->FreezeTime();
  _realSeconds = 0;
  launched = true;
  engine::Log::info("ActorDieAndRespawn: busted; the level restarts in {0} s", kRestartSeconds);
}

TransitionPtr ActorDieAndRespawn::Tick() {
  // The wait runs on real time: the freeze slows game time nearly to a stop.
  if (launched && !restarted) {
    if (const engine::World* world = engine::World::current()) _realSeconds += world->time().unscaledDeltaTime();
    if (_realSeconds >= kRestartSeconds) {
      // Set before the calls below, so later ticks cannot ask for a second restart.
      restarted = true;
      _timeControl->UnfreezeTime();
      const std::shared_ptr<LevelTimer> timeFromStart = _timeControl->GetTimeFromStart();
      // The restart receives the time control's timer, or a default one when there is none.
      _flowControl->RunRestartGame(timeFromStart ? *timeFromStart : LevelTimer{});
    }
  }
  // Nothing completes it: it stays until the level restarts.
  if (!completed) return nullptr;
  return ActorAction::Tick();
}

}  // namespace game
