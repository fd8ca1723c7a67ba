#pragma once
// Noir: the second evidence. The puppet's next pick-up shows the mugshot's right shot.
#include "game/levels/noir/noir_evidence_step.h"

namespace game {

class NoirActorSecondEvidence : public NoirEvidenceStep {
 public:
  using Factory = engine::Factory<NoirActorSecondEvidence>;
  static void describe(engine::TypeBuilder<NoirActorSecondEvidence>& t);

  std::string name() const override { return "NoirActorSecondEvidence"; }

 protected:
  void OnEvidence(Mugshot& mugshot) override;
};

}  // namespace game
