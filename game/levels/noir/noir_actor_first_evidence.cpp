/*
 * Adds two physics props to the shared evidence step. Description, ports, checks and start each do
 * their own part and call on NoirEvidenceStep for the rest, and OnEvidence supplies what this step
 * shows.
 */
#include "game/levels/noir/noir_actor_first_evidence.h"

#include "engine/core/log.h"
#include "game/camera/camera_controller.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/rigidbody.h"
#include "game/levels/noir/mugshot.h"

namespace game {

void NoirActorFirstEvidence::describe(engine::TypeBuilder<NoirActorFirstEvidence>& t) {
  DescribeShared(t);
  Exposed::Field(t, "_shelf", &NoirActorFirstEvidence::_shelf);
  Exposed::Field(t, "_door", &NoirActorFirstEvidence::_door);
}

void NoirActorFirstEvidence::declarePorts(engine::PortBuilder& ports) {
  NoirEvidenceStep::declarePorts(ports);
  ports.input("_shelf", _shelf);
  ports.input("_door", _door);
}

void NoirActorFirstEvidence::CheckReferences() const {
  NoirEvidenceStep::CheckReferences();
  RequireComponent<engine::Rigidbody>(_shelf, "_shelf");
  RequireComponent<engine::Rigidbody>(_door, "_door");
}

TransitionPtr NoirActorFirstEvidence::OnStart() {
  // Runs on every start. A prop that is unset or has no rigid body is skipped, and the other is
  // still released.
  for (const engine::Ref<engine::SceneObject>* prop : {&_shelf, &_door})
    if (engine::Rigidbody* body = *prop ? (*prop)->getComponent<engine::Rigidbody>() : nullptr) body->setIsKinematic(false);
  return NoirEvidenceStep::OnStart();
}

// Takes the panel by reference, so the caller must already have found it.
void NoirActorFirstEvidence::OnEvidence(Mugshot& mugshot) {
  engine::Log::info("/* Pickable NoirActorFirstEvidence");
  mugshot.ShowLeft();
}

}  // namespace game
