#pragma once
// A hint target that makes its own shine: ShowHint(time) switches its shine control on
// for `time` seconds (a second call restarts the count); HideHint switches the control
// off. The shine control must be set before ShowHint is used.
//
//   {"type": "Hintable", "_shineHintableMaterial": {"ref": "...", "component": "ShineMaterialControl"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/objects/i_hintable.h"

namespace game {

class ShineMaterialControl;

class Hintable : public engine::Component, public IHintable {
 public:
  engine::Ref<ShineMaterialControl> _shineHintableMaterial;
  bool showHint = false;  // not used
  engine::RoutineHandle _timerCoroutine;
  float t = 0;

  engine::Transform& HintTransform() const override { return transform(); }
  engine::SceneObject& HintObject() const override { return object(); }
  void ShowHint(float time) override;
  void HideHint() override;

  static void describe(engine::TypeBuilder<Hintable>& t);

 private:
  engine::Routine Timer(float time);
};

}  // namespace game
