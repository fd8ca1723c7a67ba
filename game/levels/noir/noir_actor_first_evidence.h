#pragma once
// Noir: the first evidence. On start the kinematic `_shelf` and `_door` become dynamic
// (the shelf tips over, the door swings), uncovering the two pick-ups; the puppet's next
// pick-up shows the mugshot's left shot.
#include "game/levels/noir/noir_evidence_step.h"

namespace game {

class NoirActorFirstEvidence : public NoirEvidenceStep {
 public:
  using Factory = engine::Factory<NoirActorFirstEvidence>;
  static void describe(engine::TypeBuilder<NoirActorFirstEvidence>& t);

  std::string name() const override { return "NoirActorFirstEvidence"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  engine::Ref<engine::SceneObject> _shelf;
  engine::Ref<engine::SceneObject> _door;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
  void OnEvidence(Mugshot& mugshot) override;
};

}  // namespace game
