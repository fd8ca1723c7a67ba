/*
 * Starts a list of icon effects one by one from a single routine, whose handle is kept so that a
 * new run can replace it.
 */
#include "game/ui/ui_like_fx_composition.h"

#include "engine/core/world.h"
#include "game/ui/ui_like_fx.h"

namespace game {

void UILikeFXComposition::describe(engine::TypeBuilder<UILikeFXComposition>& t) {
  t.field("uiLikeFxes", &UILikeFXComposition::uiLikeFxes);
}

void UILikeFXComposition::RunFX() {
  if (fxCoroutine) stopRoutine(*fxCoroutine);
  fxCoroutine = startRoutine(Burst());
}

engine::Routine UILikeFXComposition::Burst() {
  for (size_t i = 0; i < uiLikeFxes.size(); ++i) {
    // An empty slot starts nothing but still takes its delay.
    if (uiLikeFxes[i]) uiLikeFxes[i]->StartFx();
    co_await engine::seconds(world().random().range(0.01f, 0.2f));
    co_await engine::nextFrame();
  }
  // Forgets the finished routine, so the next RunFX has nothing to stop.
  fxCoroutine.reset();
}

void UILikeFXComposition::Reset() {
  for (const auto& fx : uiLikeFxes)
    if (fx) fx->Reset();
}

}  // namespace game
