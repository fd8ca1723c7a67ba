#pragma once
// A grabbable object of the zombie level: kinematic until a hand holds it; while held
// and the primary pointer is up, it lets the hand's joint break by physics.
//
//   {"type": "ZombieLevelAttachable"}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/objects/attach_to_object.h"
#include "game/objects/i_attachable.h"

namespace game {

class ZombieLevelAttachable : public engine::Component, public IAttachable {
 public:
  engine::Ref<AttachToObject> _attachToObject;

  void onCreate() override;
  void update() override;
  void OnAttach(AttachToObject& attachToObject) override;
  void OnBreak() override;

  static void describe(engine::TypeBuilder<ZombieLevelAttachable>&) {}

 private:
  void SetKinematic(bool kinematic);
};

}  // namespace game
