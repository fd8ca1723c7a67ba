#pragma once
// The level's phase hub: it announces the phases of a level run (a short intro
// countdown, the fight, the outro) and its end (won or lost) as events. Level nodes
// drive it (the finish node starts the outro); the in-game interface listens to show
// the win and lose pop-ups. The hub does not enforce an order of phases.
//
//   IntroStarts   introStarts, state Intro, a 2 s countdown reported through
//                 combatIntroTimeChanged each frame, then IntroEnds (introEnds)
//   OutroStarts   outroStarts, state Outro, and 1 s of game time later OutroEnds (outroEnds)
//   MainPlayerDied  combatEnds, then combatEndsLoose
//
//   {"type": "CombatController"}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/combat/combat_state.h"

namespace game {

class IPlayerControl;

class CombatController : public engine::Component {
 public:
  static constexpr float kIntroSeconds = 2;
  static constexpr float kOutroSeconds = 1;

  engine::Event<> introStarts;
  engine::Event<> introEnds;
  engine::Event<> outroStarts;
  engine::Event<> outroEnds;
  engine::Event<> combatStarts;
  engine::Event<> combatEnds;
  engine::Event<> combatEndsWin;
  engine::Event<> combatEndsLoose;
  engine::Event<float> combatIntroTimeChanged;  // seconds left
  CombatState state = CombatState::Intro;

  void IntroStarts();
  void IntroEnds() { introEnds.raise(); }
  void CombatIntroTimeChanged(float secondsLeft) { combatIntroTimeChanged.raise(secondsLeft); }
  void CombatStarts();
  void OutroStarts();
  void OutroEnds() { outroEnds.raise(); }
  void CombatEnds() { combatEnds.raise(); }
  void CombatEndsWin() { combatEndsWin.raise(); }
  void CombatEndsLoose() { combatEndsLoose.raise(); }
  void MainPlayerDied(IPlayerControl* player);
  void AllEnemiesDied() { allEnemiesDied = true; }
  void AllSpawnsReleased() { allSpawnReleased = true; }
  void PlayerEnteredToExit() {}

  static void describe(engine::TypeBuilder<CombatController>& t);

 private:
  engine::Routine IntroCountdown();
  engine::Routine OutroDelay();

  bool allSpawnReleased = false;
  bool allEnemiesDied = false;
};

}  // namespace game
