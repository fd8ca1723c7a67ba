/*
 * Runs a timed shine: ShowHint zeroes the shared counter t and enables the control, and the Timer
 * routine advances t each frame until it calls HideHint.
 */
#include "game/objects/hintable.h"

#include "engine/core/world.h"
#include "game/levels/noir/shine_material_control.h"
#include "game/util/null_reference_error.h"

namespace game {

void Hintable::describe(engine::TypeBuilder<Hintable>& t) {
  t.field("_shineHintableMaterial", &Hintable::_shineHintableMaterial);
}

void Hintable::ShowHint(float time) {
  ShineMaterialControl* shine = _shineHintableMaterial.get();
  if (!shine) throw NullReferenceError(debugName() + ": no shine control to show the hint with");
  t = 0;
  // While a routine is running, zeroing t is enough to extend it, so no second one is started.
  if (!_timerCoroutine) _timerCoroutine = startRoutine(Timer(time));
  shine->setEnabled(true);
  shine->EnableShine();
}

engine::Routine Hintable::Timer(float time) {
  while (t < time) {
    co_await engine::nextFrame();
    t += world().time().deltaTime();
  }
  // Clearing the handle lets the next ShowHint start a new routine.
  _timerCoroutine = {};
  HideHint();
}

void Hintable::HideHint() {
  if (ShineMaterialControl* shine = _shineHintableMaterial.get()) shine->setEnabled(false);
}

}  // namespace game
