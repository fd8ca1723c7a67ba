/*
 * Raises the phase events of a level run and times the intro and outro with routines that end by
 * raising the matching end event.
 */
#include "game/combat/combat_controller.h"

#include "engine/core/world.h"

namespace game {

void CombatController::describe(engine::TypeBuilder<CombatController>& t) { t.field("state", &CombatController::state); }

void CombatController::IntroStarts() {
  // Raised before state changes, so a listener still reads the previous phase here.
  introStarts.raise();
  state = CombatState::Intro;
  startRoutine(IntroCountdown());
}

engine::Routine CombatController::IntroCountdown() {
  float remaining = kIntroSeconds;
  CombatIntroTimeChanged(remaining);
  while (true) {
    co_await engine::nextFrame();
    // Tested before subtracting, so the last value, zero or below, is reported one frame before
    // IntroEnds: 0.5 s frames report 2, 1.5, 1, 0.5, 0.
    if (remaining <= 0) {
      IntroEnds();
      co_return;
    }
    remaining -= world().time().deltaTime();
    CombatIntroTimeChanged(remaining);
  }
}

void CombatController::CombatStarts() {
  combatStarts.raise();
  state = CombatState::TheFight;
}

void CombatController::OutroStarts() {
  outroStarts.raise();
  state = CombatState::Outro;
  startRoutine(OutroDelay());
}

engine::Routine CombatController::OutroDelay() {
  co_await engine::seconds(kOutroSeconds);
  OutroEnds();
}

void CombatController::MainPlayerDied(IPlayerControl*) {
  CombatEnds();
  CombatEndsLoose();
}

}  // namespace game
