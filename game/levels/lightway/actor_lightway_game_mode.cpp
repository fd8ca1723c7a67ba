/*
 * Runs a race to a gem and decides whether it is won, lost or restarted. Event handlers set flags,
 * and Tick turns them into getting up, losing or Done, using the height of the puppet's body
 * centre. Start subscribes to the puppet, the revive controller, the gem and the combat
 * controller. What was subscribed is remembered, so that end, restart and destruction can undo it.
 */
#include "game/levels/lightway/actor_lightway_game_mode.h"

#include <limits>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/sdk/sdk_services.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/combat/combat_controller.h"
#include "game/composition/i_flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/composition/level_timer.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"
#include "game/levels/lightway/revive_contoller.h"
#include "game/objects/carriable.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorLightwayGameMode::describe(engine::TypeBuilder<ActorLightwayGameMode>& t) {
  Exposed::Field(t, "_quiff", &ActorLightwayGameMode::_quiff);
  Exposed::Field(t, "gem", &ActorLightwayGameMode::gem);
  Exposed::Field(t, "SpawnPoint", &ActorLightwayGameMode::SpawnPoint);
  Exposed::Field(t, "QuestText", &ActorLightwayGameMode::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorLightwayGameMode::QuestIcon);
  // The injected pointers are used without null checks, so all of them must be set before the step
  // starts.
  t.inject("_playersManager", &ActorLightwayGameMode::_playersManager);
  t.inject("_combatController", &ActorLightwayGameMode::_combatController);
  t.inject("_cameraControll", &ActorLightwayGameMode::_cameraControll);
  t.inject("_flowControl", &ActorLightwayGameMode::_flowControl);
  t.inject("_timeControl", &ActorLightwayGameMode::_timeControl);
  t.inject("_gameDataControl", &ActorLightwayGameMode::_gameDataControl);
  t.inject("_reviveContoller", &ActorLightwayGameMode::_reviveContoller);
}

void ActorLightwayGameMode::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_quiff", _quiff);
  ports.input("gem", gem);
  ports.input("SpawnPoint", SpawnPoint);
}

void ActorLightwayGameMode::CheckReferences() const {
  Require(_quiff, "_quiff");
  RequireComponent<Carriable>(gem, "gem");
}

TransitionPtr ActorLightwayGameMode::OnStart() {
  // Makes a second start begin without the previous run's handlers.
  UnsubscribeAll();
  IPlayerControl& puppet = Puppet();
  puppet.PlayerKnockedOutEvent.subscribe(this, &ActorLightwayGameMode::OnKnockedOut);
  _puppet = &puppet;
  _puppetAlive = dynamic_cast<engine::Component*>(&puppet);

  // Guarantees that the prop, the gem and its Carriable exist before they are dereferenced below.
  CheckReferences();
  engine::Transform* head = puppet.GetSocket("HeadSocket");
  if (!head) Fail("_quiff", "the puppet has no \"HeadSocket\" to put it on");
  engine::Transform& quiff = _quiff->transform();
  quiff.setParent(head, false);
  // With position and rotation reset, the prop sits exactly on the socket; its scale is not set
  // here.
  quiff.setLocalPosition(engine::Vector3::zero());
  quiff.setLocalRotation(engine::Quaternion::identity());

  _reviveContoller->OnRevived.subscribe(this, &ActorLightwayGameMode::OnRevived);
  _revivedBy = _reviveContoller;
  _gemObject = gem;
  _gemCarriable = gem->getComponent<Carriable>();
  _gemCarriable->OnLoadUpBy.subscribe(this, &ActorLightwayGameMode::OnGemLoadUpBy);
  SubscribeRestart();
  completed = false;
  combatLoose = false;
  knockedOut = false;
  t = 0;
  return ActorAction::OnStart();
}

void ActorLightwayGameMode::OnGemLoadUpBy(IPlayerControl* character) {
  // Only the first entry of mainPlayer counts as the main player. With an empty list, any pick-up
  // is a loss.
  const bool mainPlayer = !_playersManager->mainPlayer.empty() && _playersManager->mainPlayer.front() == character;
  if (mainPlayer) {
    completed = true;
    return;
  }
  // This goes straight to the combat controller, not through Lose(), so the camera keeps following
  // and the end of the outro still restarts the level.
  _combatController->CombatEndsLoose();
}

TransitionPtr ActorLightwayGameMode::Tick() {
  IPlayerControl& puppet = Puppet();
  const float height = puppet.GetBodyCenter().y;
  // The height is judged once t passes 1.5 s: at 1.6 s a body centre at -0.2 gets up, while one at
  // -0.6 loses. The -7.5 limit is not tested during a knock-out.
  if (knockedOut) {
    t += engine::World::current()->time().deltaTime();
    if (t > kGetUpSeconds && !combatLoose) {
      if (height > kGetUpHeight) {
        knockedOut = false;
        puppet.GetUp();
        t = 0;
      } else {
        Lose();
      }
    }
  } else if (height < kFallenHeight && !combatLoose) {
    Lose();
    // Lose() has already set combatLoose, so a knock-out event raised by this call cannot lead to
    // a second loss in the branch above.
    puppet.KnockOut(std::numeric_limits<float>::infinity());
  }
  // Tested last, so the fall checks still apply in the tick that finishes the step.
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  return ActorAction::Tick();
}

void ActorLightwayGameMode::Lose() {
  _combatController->CombatEndsLoose();
  // After a loss found by Tick, the end of an outro no longer restarts the level; OnRevived
  // subscribes again.
  UnsubscribeRestart();
  _cameraControll->SetFollow(false);
  combatLoose = true;
  // Preferences may be missing, and only the exact value 1 turns the vibration on.
  if (auto prefs = _gameDataControl->GetPlayerPrefsData(); prefs && prefs->vibration == 1)
    engine::SdkServices::of(*engine::World::current()).haptics().playFailure();
}

void ActorLightwayGameMode::OnRevived() {
  combatLoose = false;
  _cameraControll->SetFollow(true);
  SubscribeRestart();
  // Gives the next knock-out its full 1.5 s.
  t = 0;
  knockedOut = false;
}

void ActorLightwayGameMode::RestartLevel() {
  const auto timeFromStart = _timeControl->GetTimeFromStart();
  // With no recorded start time, the restart gets a default LevelTimer.
  _flowControl->RunRestartGame(timeFromStart ? *timeFromStart : LevelTimer{});
}

void ActorLightwayGameMode::SubscribeRestart() {
  // _restartHub doubles as the subscribed flag, so a revive without a preceding loss does not add
  // a second handler.
  if (_restartHub) return;
  _combatController->outroEnds.subscribe(this, &ActorLightwayGameMode::RestartLevel);
  _restartHub = _combatController;
}

void ActorLightwayGameMode::UnsubscribeRestart() {
  if (CombatController* hub = _restartHub.get()) hub->outroEnds.unsubscribe(this, &ActorLightwayGameMode::RestartLevel);
  _restartHub = nullptr;
}

void ActorLightwayGameMode::UnsubscribeAll() {
  // The raw carriable pointer is valid only while the gem's object exists, so the Ref is tested
  // first.
  if (_gemObject && _gemCarriable) _gemCarriable->OnLoadUpBy.unsubscribe(this, &ActorLightwayGameMode::OnGemLoadUpBy);
  _gemCarriable = nullptr;
  _gemObject = nullptr;
  UnsubscribeRestart();
  if (ReviveContoller* revive = _revivedBy.get()) revive->OnRevived.unsubscribe(this, &ActorLightwayGameMode::OnRevived);
  _revivedBy = nullptr;
  if (_puppet && _puppetAlive) _puppet->PlayerKnockedOutEvent.unsubscribe(this, &ActorLightwayGameMode::OnKnockedOut);
  _puppet = nullptr;
  _puppetAlive = nullptr;
}

TransitionPtr ActorLightwayGameMode::OnEnd() {
  // Only the subscriptions are undone; the prop stays on the puppet's head.
  UnsubscribeAll();
  return ActorAction::OnEnd();
}

}  // namespace game
