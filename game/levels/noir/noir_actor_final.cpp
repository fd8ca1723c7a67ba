/*
 * Waits for a pick-up event and lets the handler do the scene changes, while Tick only looks at
 * the flag the handler leaves behind. OnStart enables the tape's collider on every start but
 * subscribes once. CheckReferences asks for the same components that OnStart and the handler look
 * up, though both also pass over a missing one.
 */
#include "game/levels/noir/noir_actor_final.h"

#include "engine/graph/graph_port.h"
#include "game/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/levels/noir/mugshot.h"
#include "game/levels/noir/noir_frame.h"
#include "game/objects/carriable.h"
#include "game/puppet/i_player_control.h"

namespace game {

void NoirActorFinal::describe(engine::TypeBuilder<NoirActorFinal>& t) {
  Exposed::Field(t, "_mugshot", &NoirActorFinal::_mugshot);
  Exposed::Field(t, "_pictureFrame", &NoirActorFinal::_pictureFrame);
  Exposed::Field(t, "_photo", &NoirActorFinal::_photo);
  Exposed::Field(t, "_stickyTape", &NoirActorFinal::_stickyTape);
  t.inject("_cameraController", &NoirActorFinal::_cameraController);
  Exposed::Field(t, "QuestText", &NoirActorFinal::QuestText);
  Exposed::Field(t, "QuestIcon", &NoirActorFinal::QuestIcon);
  Exposed::Field(t, "completed", &NoirActorFinal::completed);
}

void NoirActorFinal::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_mugshot", _mugshot);
  ports.input("_pictureFrame", _pictureFrame);
  ports.input("_photo", _photo);
  ports.input("_stickyTape", _stickyTape);
}

void NoirActorFinal::CheckReferences() const {
  RequireComponent<Mugshot>(_mugshot, "_mugshot");
  RequireComponent<NoirFrame>(_pictureFrame, "_pictureFrame");
  RequireComponent<Carriable>(_photo, "_photo");
  RequireComponent<engine::Collider>(_stickyTape, "_stickyTape");
}

TransitionPtr NoirActorFinal::OnStart() {
  if (engine::Collider* tape = _stickyTape ? _stickyTape->getComponent<engine::Collider>() : nullptr) tape->setEnabled(true);
  // `_hooked` outlives a restart of the step, so Listen is not called a second time and one
  // pick-up runs the handler once.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnObjectPickedEvent, this, &NoirActorFinal::OnObjectPicked);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

// The picked object is not examined, so picking up something other than the tape counts too.
void NoirActorFinal::OnObjectPicked(const PickedData&) {
  if (Mugshot* mugshot = _mugshot ? _mugshot->getComponent<Mugshot>() : nullptr) mugshot->ShowBoth();
  if (_photo) {
    // The photo is moved and made carriable while it may still be switched off, so that it is
    // already in place and ready to be taken when it appears.
    _photo->transform().setPosition(Puppet().GetBodyCenter());
    if (Carriable* photo = _photo->getComponent<Carriable>()) photo->SetCanBeCarried(true);
    _photo->setActive(true);
  }
  if (NoirFrame* frame = _pictureFrame ? _pictureFrame->getComponent<NoirFrame>() : nullptr) frame->setEnabled(true);
  // Set even if some of the references above are missing. The step itself ends on its next Tick,
  // not inside the event.
  completed = true;
}

TransitionPtr NoirActorFinal::Tick() {
  // Nothing here clears `completed`, so a step started again after a pick-up finishes on its first
  // tick.
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "test");
  return ActorAction::Tick();
}

}  // namespace game
