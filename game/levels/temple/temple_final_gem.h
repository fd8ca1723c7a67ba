#pragma once
// The gem at the end of the light beam. Resolve, called on every frame on which the beam
// reaches it, raises FinalGemResolved, holds `BodyRigidBody` still (kinematic) and
// switches `_finalLaser` on.
//
//   {"type": "TempleFinalGem", "BodyRigidBody": {"ref": "FinalGem", "component": "Rigidbody"},
//    "_finalLaser": {"ref": "FinalLaser"}}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace game {

class TempleFinalGem : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> BodyRigidBody;
  engine::Ref<engine::SceneObject> _finalLaser;
  engine::Event<> FinalGemResolved;

  void Resolve();

  static void describe(engine::TypeBuilder<TempleFinalGem>& t) {
    t.field("BodyRigidBody", &TempleFinalGem::BodyRigidBody);
    t.field("_finalLaser", &TempleFinalGem::_finalLaser);
  }
};

}  // namespace game
