/*
 * Frees the door's body at the start and then watches its angle until it has swung far enough.
 */
#include "game/levels/actor_open_the_door.h"

#include "engine/core/log.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/rigidbody.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"

namespace game {

void ActorOpenTheDoor::describe(engine::TypeBuilder<ActorOpenTheDoor>& t) { Exposed::Field(t, "Door", &ActorOpenTheDoor::Door); }

void ActorOpenTheDoor::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("Door", Door);
}

void ActorOpenTheDoor::CheckReferences() const { RequireComponent<engine::Rigidbody>(Door, "Door"); }

TransitionPtr ActorOpenTheDoor::OnStart() {
  // A kinematic body is not moved by contacts, so until this line runs the puppet cannot push the
  // door.
  RequireComponent<engine::Rigidbody>(Door, "Door").setIsKinematic(false);
  return ActorAction::OnStart();
}

TransitionPtr ActorOpenTheDoor::Tick() {
  engine::Log::info("ROT: {0}", Door->transform().localRotation().y);
  // From 180 degrees the door must turn by 20: 199 keeps waiting, exactly 200 finishes.
  if (Door->transform().localEulerAngles().y >= kOpenDegrees) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  return ActorAction::Tick();
}

}  // namespace game
