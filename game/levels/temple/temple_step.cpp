/*
 * Runs the step's children until completed is set, then returns Done.
 */
#include "game/levels/temple/temple_step.h"

#include "game/actions/done.h"

namespace game {

TransitionPtr TempleStep::Tick() {
  if (!completed) return ActorAction::Tick();
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
}

bool TempleStep::Begin() {
  completed = false;
  // _hooked is not cleared on a restart, so a caller that subscribes on true does so once.
  if (_hooked) return false;
  _hooked = true;
  return true;
}

}  // namespace game
