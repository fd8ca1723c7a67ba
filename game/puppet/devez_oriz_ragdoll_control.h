#pragma once
// The ragdoll component bound for every character. It collects the rigid bodies of
// the model and switches them between simulated and kinematic. Dying makes the body
// limp for good (the body physics' knock-out without end); a ragdoll impulse pushes
// every body part of the named muscle group by direction * force * 3 at once; the
// draggable switch is a flag that finger dragging reads (IsDraggable). Every operation
// returns normally, so the hub's dying sequence carries on after StartDying.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/i_ragdoll_control.h"

namespace game {

class DevezOrizRagdollControl : public engine::Component, public IRagdollControl {
 public:
  static void describe(engine::TypeBuilder<DevezOrizRagdollControl>&) {}

  IRagdollModel* Model() const override { return _model; }
  void SetModel(IRagdollModel* model) override { _model = model; }
  void StartDying(IPlayerControl* playerControl) override;
  void ReceiveRagdollImpulse(const RagdollImpulseData& impulse) override;
  void SetModel(engine::SceneObject& model) override;
  void SetRagdollEnable(bool enabled) override;
  void SetDraggable(bool draggable) override { _draggable = draggable; }
  bool IsDraggable() const { return _draggable; }
  const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }

  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;

 private:
  IRagdollModel* _model = nullptr;
  engine::Ref<IBodyPhysics> _bodyPhysics;
  bool _draggable = true;
};

}  // namespace game
