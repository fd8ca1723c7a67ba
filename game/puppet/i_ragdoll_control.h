#pragma once
// The character's ragdoll switch (DevezOrizRagdollControl): simulated or kinematic
// body parts, dying, impulses and the draggable flag. Each operation returns normally
// so that the hub's dying sequence carries on after it.
namespace engine {
class SceneObject;
}

namespace game {

class IPlayerControl;
class IRagdollModel;
struct RagdollImpulseData;

class IRagdollControl {
 public:
  virtual ~IRagdollControl() = default;

  virtual IRagdollModel* Model() const = 0;
  virtual void SetModel(IRagdollModel* model) = 0;
  virtual void StartDying(IPlayerControl* playerControl) = 0;
  virtual void ReceiveRagdollImpulse(const RagdollImpulseData& impulse) = 0;
  // Collects the rigid bodies of the character model.
  virtual void SetModel(engine::SceneObject& model) = 0;
  virtual void SetRagdollEnable(bool enabled) = 0;
  virtual void SetDraggable(bool draggable) = 0;
};

}  // namespace game
