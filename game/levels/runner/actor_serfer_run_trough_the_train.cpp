/*
 * Leads the puppet through the last train to the finish. OnStart prepares the scene and subscribes
 * to the puppet's trigger event; OnTrigger reacts to the two triggers the step knows, and Tick
 * reports the end once the finish has set `completed`.
 */
#include "game/levels/runner/actor_serfer_run_trough_the_train.h"

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorSerferRunTroughTheTrain::describe(engine::TypeBuilder<ActorSerferRunTroughTheTrain>& t) {
  Exposed::Field(t, "inObject", &ActorSerferRunTroughTheTrain::inObject);
  Exposed::Field(t, "QuestText", &ActorSerferRunTroughTheTrain::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorSerferRunTroughTheTrain::QuestIcon);
  Exposed::Field(t, "_lastTrain", &ActorSerferRunTroughTheTrain::_lastTrain);
  Exposed::Field(t, "_arrow", &ActorSerferRunTroughTheTrain::_arrow);
  Exposed::Field(t, "_walls", &ActorSerferRunTroughTheTrain::_walls);
  Exposed::Field(t, "_trainTrigger", &ActorSerferRunTroughTheTrain::_trainTrigger);
  Exposed::Field(t, "_finishTrigger", &ActorSerferRunTroughTheTrain::_finishTrigger);
  t.inject("_cameraController", &ActorSerferRunTroughTheTrain::_cameraController);
}

void ActorSerferRunTroughTheTrain::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("_lastTrain", _lastTrain);
  ports.input("_arrow", _arrow);
  ports.input("_walls", _walls);
  ports.input("_trainTrigger", _trainTrigger);
  ports.input("_finishTrigger", _finishTrigger);
}

// The train needs both a collider and a body, because OnStart changes both, and the two triggers
// need colliders to be entered at all. OnStart still tests each one before using it.
void ActorSerferRunTroughTheTrain::CheckReferences() const {
  RequireComponent<engine::Collider>(_lastTrain, "_lastTrain");
  RequireComponent<engine::Rigidbody>(_lastTrain, "_lastTrain");
  Require(_arrow, "_arrow");
  Require(_walls, "_walls");
  RequireComponent<engine::Collider>(_trainTrigger, "_trainTrigger");
  RequireComponent<engine::Collider>(_finishTrigger, "_finishTrigger");
}

TransitionPtr ActorSerferRunTroughTheTrain::OnStart() {
  if (engine::SceneObject* arrow = _arrow.get()) arrow->setActive(true);
  if (engine::SceneObject* train = _lastTrain.get()) {
    // The two changes belong together: with its collider off, a body left to the physics could
    // fall through the ground, and being kinematic holds it in place.
    if (auto* collider = train->getComponent<engine::Collider>()) collider->setEnabled(false);
    if (auto* body = train->getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
  }
  // Hooked once, while the scene changes above and the reset of `completed` below are repeated at
  // every start.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorSerferRunTroughTheTrain::OnTrigger);
    _hooked = true;
  }
  completed = false;
  return ActorAction::OnStart();
}

void ActorSerferRunTroughTheTrain::OnTrigger(engine::Collider& trigger) {
  // Triggers are told apart by object identity, and any other trigger is ignored. `entered` is
  // never null, so an unset reference matches nothing.
  engine::SceneObject* entered = &trigger.object();
  if (entered == _trainTrigger.get()) {
    if (engine::SceneObject* walls = _walls.get()) walls->setActive(false);
  }
  if (entered == _finishTrigger.get()) {
    if (_cameraController) _cameraController->SetFollow(false);
    // The handler cannot return a transition, so it leaves a flag for the next Tick.
    completed = true;
  }
}

TransitionPtr ActorSerferRunTroughTheTrain::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Finished");
  return nullptr;
}

}  // namespace game
