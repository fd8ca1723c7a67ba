#pragma once
// A hidden bumper: its looks (`mesh1`, `mesh2`) start switched off and its bumper
// (`_passiveController`) disabled; Activate() shows it and makes it push for good.
//
//   {"type": "InvisiblePinController", "mesh1": {"ref": "Hidden/Cap"}, "mesh2": {"ref": "Hidden/Base"},
//    "_passiveController": {"ref": "Hidden", "component": "PinPassiveController"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/levels/pinball/pin_passive_controller.h"

namespace game {

class InvisiblePinController : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<InvisiblePinController>& t) {
    t.field("mesh1", &InvisiblePinController::mesh1);
    t.field("mesh2", &InvisiblePinController::mesh2);
    t.field("_passiveController", &InvisiblePinController::_passiveController);
  }

  void Activate() {
    if (engine::SceneObject* m = mesh1.get()) m->setActive(true);
    if (engine::SceneObject* m = mesh2.get()) m->setActive(true);
    if (PinPassiveController* bumper = _passiveController.get()) bumper->setEnabled(true);
  }

  engine::Ref<engine::SceneObject> mesh1, mesh2;
  engine::Ref<PinPassiveController> _passiveController;
};

}  // namespace game
