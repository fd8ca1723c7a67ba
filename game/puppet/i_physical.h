#pragma once
// Something that takes ragdoll pushes (a character's collision component).
namespace game {

struct RagdollImpulseData;

class IPhysical {
 public:
  virtual ~IPhysical() = default;
  virtual void ReceiveRagdollImpulse(const RagdollImpulseData& data) = 0;
};

}  // namespace game
