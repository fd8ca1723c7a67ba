#pragma once
// The other ragdoll component, for a body driven as one puppet whose muscles are its
// rigid bodies (grouped by muscle group, see ragdoll_muscle_group.h). It is not bound
// for the standard character (DevezOrizRagdollControl is).
//   SetModel(model)          finds the puppet (the body physics) and its muscles
//   StartDying(hub)          writes "StartDying" and kills the puppet: limp for good
//   ReceiveRagdollImpulse(i) writes "ReceiveRagdollImpulse"; at the end of the current
//                            frame each muscle of group i.puppetGroup gets the impulse
//                            i.direction * i.force * 3
// SetRagdollEnable and SetDraggable are not provided (NotImplementedError).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/i_ragdoll_control.h"
#include "game/puppet/ragdoll_impulse_data.h"

namespace game {

class ICollisionControl;
class IPlayerControl;

class RagdollControl : public engine::Component, public IRagdollControl {
 public:
  static void describe(engine::TypeBuilder<RagdollControl>& t);

  IRagdollModel* Model() const override { return _ragdollModel; }
  void SetModel(IRagdollModel* model) override { _ragdollModel = model; }
  void StartDying(IPlayerControl* playerControl) override;
  void ReceiveRagdollImpulse(const RagdollImpulseData& impulse) override;
  void SetModel(engine::SceneObject& model) override;
  void SetRagdollEnable(bool enabled) override;
  void SetDraggable(bool draggable) override;

  IPlayerControl* _playerControl = nullptr;
  ICollisionControl* _collisionControl = nullptr;
  IRagdollModel* _ragdollModel = nullptr;
  // The puppet and its muscles, found by SetModel.
  engine::Ref<IBodyPhysics> puppet;
  std::vector<engine::Ref<engine::Rigidbody>> muscles;

 private:
  engine::Routine PushAtEndOfFrame(engine::Ref<engine::Rigidbody> muscle, engine::Vector3 impulse);
};

}  // namespace game
