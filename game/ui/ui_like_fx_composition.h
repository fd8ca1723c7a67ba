#pragma once
// The quest bar's "like" burst: its icons start one after another, a random 0.01-0.2 s
// (and one frame) apart. A new burst stops the running one and starts from the first icon.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class UILikeFX;

class UILikeFXComposition : public engine::Component {
 public:
  std::vector<engine::Ref<UILikeFX>> uiLikeFxes;
  std::optional<engine::RoutineHandle> fxCoroutine;

  void RunFX();
  void Reset();

  static void describe(engine::TypeBuilder<UILikeFXComposition>& t);

 private:
  engine::Routine Burst();
};

}  // namespace game
