/*
 * Chains an event to a tween and the tween to the end of the step. OnStart subscribes to the
 * frame's Resolved event, OnResolved starts turning the safe, and the finished turn sets the flag
 * that Tick reads. Until then the children keep ticking.
 */
#include "game/levels/noir/noir_actor_frame_and_safe.h"

#include "engine/graph/graph_port.h"
#include "engine/tween/tween_helpers.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/levels/noir/noir_frame.h"

namespace game {

void NoirActorFrameAndSafe::describe(engine::TypeBuilder<NoirActorFrameAndSafe>& t) {
  Exposed::Field(t, "inObject", &NoirActorFrameAndSafe::inObject);
  Exposed::Field(t, "_pictureFrame", &NoirActorFrameAndSafe::_pictureFrame);
  Exposed::Field(t, "_safe", &NoirActorFrameAndSafe::_safe);
  Exposed::Field(t, "QuestText", &NoirActorFrameAndSafe::QuestText);
  Exposed::Field(t, "QuestIcon", &NoirActorFrameAndSafe::QuestIcon);
  Exposed::Field(t, "completed", &NoirActorFrameAndSafe::completed);
}

void NoirActorFrameAndSafe::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("_pictureFrame", _pictureFrame);
  ports.input("_safe", _safe);
}

void NoirActorFrameAndSafe::CheckReferences() const {
  RequireComponent<NoirFrame>(_pictureFrame, "_pictureFrame");
  Require(_safe, "_safe");
}

TransitionPtr NoirActorFrameAndSafe::OnStart() {
  if (!_hooked) {
    if (NoirFrame* frame = _pictureFrame ? _pictureFrame->getComponent<NoirFrame>() : nullptr) {
      Listen(frame, frame->Resolved, this, &NoirActorFrameAndSafe::OnResolved);
      // Set only once a NoirFrame was found, so a start without one leaves the next start free to
      // try again.
      _hooked = true;
    }
  }
  return ActorAction::OnStart();
}

void NoirActorFrameAndSafe::OnResolved() {
  // Without a safe there is no turn, and so `completed` is not set from here.
  if (!_safe) return;
  // Stops a turn still under way if Resolved comes again, so two tweens don't drive the same
  // transform.
  _turn.kill();
  _turn = engine::tween::localRotateTo(_safe->transform(), {0, -120, 0}, kTurnSeconds);
  // The callback keeps a bare `this`, so the step must still exist when the turn ends.
  _turn.onComplete([this] { completed = true; });
}

TransitionPtr NoirActorFrameAndSafe::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  return ActorAction::Tick();
}

}  // namespace game
