/*
 * Supplies just what differs from the shared evidence wait: the base step decides when a pick-up
 * counts, then calls OnEvidence with the mugshot.
 */
#include "game/levels/noir/noir_actor_second_evidence.h"

#include "engine/core/log.h"
#include "game/camera/camera_controller.h"
#include "game/levels/noir/mugshot.h"

namespace game {

void NoirActorSecondEvidence::describe(engine::TypeBuilder<NoirActorSecondEvidence>& t) { DescribeShared(t); }

void NoirActorSecondEvidence::OnEvidence(Mugshot& mugshot) {
  engine::Log::info("/* NoirActorSecondEvidence");
  mugshot.ShowRight();
}

}  // namespace game
