/*
 * Fills an actor's container with the factories for the actions its graph can use. GeneralBinds
 * binds the set that belongs to no single level, while BindActionGroup finds one named group in
 * the table held by ActionGroups and runs its install function. ActorGraphMonoInstaller calls them
 * in that order. The group functions are local to this file, so other code reaches them through
 * the table, and a new group needs both a function and a table entry. Several groups share classes
 * or helper functions, so a change to a helper can alter more than one group.
 */
#include "game/composition/bind_actions.h"

#include <iterator>
#include <stdexcept>

#include "engine/di/container.h"
#include "game/actions/action_sequencer.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor_camera_settings.h"
#include "game/actions/actor_finish_level.h"
#include "game/actions/actor_hintable_node.h"
#include "game/actions/actor_respawn_node.h"
#include "game/combat/achieveman_intention.h"
#include "game/combat/chill_and_observe_intention.h"
#include "game/levels/actor_finished_first_level.h"
#include "game/levels/actor_wait_for_seconds.h"
#include "game/levels/falling/actor_fall_back_again.h"
#include "game/levels/falling/actor_find_lever.h"
#include "game/levels/falling/actor_get_invisible_lever.h"
#include "game/levels/falling/actor_mad_falling.h"
#include "game/levels/hat/actor_get_hat.h"
#include "game/levels/noir/noir_actor_crime_ghost.h"
#include "game/levels/noir/noir_actor_crime_scene.h"
#include "game/levels/noir/noir_actor_final.h"
#include "game/levels/noir/noir_actor_first_evidence.h"
#include "game/levels/noir/noir_actor_frame_and_safe.h"
#include "game/levels/noir/noir_actor_game_mode.h"
#include "game/levels/noir/noir_actor_killer_sign.h"
#include "game/levels/noir/noir_actor_police.h"
#include "game/levels/noir/noir_actor_second_evidence.h"
#include "game/levels/pinball/actor_collision_percent.h"
#include "game/levels/pinball/actor_ring.h"
#include "game/levels/pinball/actor_stay_place.h"
#include "game/levels/pinball/actor_symbols_pin.h"
#include "game/levels/pinball/camera_actor_pinball.h"
#include "game/levels/pinball/invisible_pin.h"
#include "game/levels/pinball/pinball_actor_spawn.h"
#include "game/levels/runner/actor_serfer_die_fiew_times.h"
#include "game/levels/runner/actor_serfer_game_mode.h"
#include "game/levels/runner/actor_serfer_pick_coins.h"
#include "game/levels/runner/actor_serfer_pick_letters.h"
#include "game/levels/runner/actor_serfer_run_trough_the_train.h"
#include "game/levels/runner/subway_serfer_run_action.h"
#include "game/levels/runner/subway_serfer_switch_line_to_left.h"
#include "game/levels/runner/subway_serfer_switch_line_to_right.h"
#include "game/levels/small/actor_find_hat.h"
#include "game/levels/small/actor_fish_fight.h"
#include "game/levels/small/actor_fish_hit.h"
#include "game/levels/small/actor_helping_hand.h"
#include "game/levels/small/actor_thriller.h"
#include "game/levels/small/actor_zombie_buried.h"
#include "game/levels/small/actor_zombie_dance.h"
#include "game/levels/small/actor_zombie_stand.h"
#include "game/actions/actor_action.h"
#include "game/actions/bind_action_factory.h"
#include "game/actions/test_action_with_node.h"
#include "game/combat/atack_enemy.h"
#include "game/combat/chase_enemy.h"
#include "game/combat/die_intention.h"
#include "game/combat/hold_action.h"
#include "game/combat/kill_enemys.h"
#include "game/combat/move_to_save_position.h"
#include "game/combat/survive_behaviours.h"
#include "game/combat/win_intention.h"
#include "game/input/drag_control.h"
#include "game/levels/actor_auto_start.h"
#include "game/levels/actor_button.h"
#include "game/levels/actor_car_event.h"
#include "game/levels/actor_check_border.h"
#include "game/levels/actor_clicked_button.h"
#include "game/levels/actor_fall.h"
#include "game/levels/actor_spawned.h"
#include "game/levels/actor_start_lvl.h"
#include "game/levels/actor_stay.h"
#include "game/levels/actor_step_right.h"
#include "game/levels/actor_door_entered.h"
#include "game/levels/actor_fall_and_respawn.h"
#include "game/levels/actor_move_box.h"
#include "game/levels/actor_open_the_door.h"
#include "game/levels/actor_push_the_hint.h"
#include "game/levels/actor_trigger_lever.h"
#include "game/levels/actor_trigger_lever_non_tutorial.h"
#include "game/levels/actor_turn.h"
#include "game/levels/actor_run_while_holding.h"
#include "game/levels/lightway/actor_lightway_dissolver.h"
#include "game/levels/lightway/actor_lightway_game_mode.h"
#include "game/levels/lightway/lightway_dont_know_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_follow_main_player_action.h"
#include "game/levels/lightway/lightway_follow_main_player_behaviour.h"
#include "game/levels/lightway/lightway_knows_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_move_by_known_path_action.h"
#include "game/levels/lightway/lightway_stop_moving.h"
#include "game/levels/lightway/revive_lightway_intention.h"
#include "game/levels/lightway/win_lightway_intention.h"
#include "game/levels/temple/actor_temple_beam_light.h"
#include "game/levels/temple/actor_temple_carry_egg.h"
#include "game/levels/temple/actor_temple_first_lever.h"
#include "game/levels/temple/actor_temple_first_torchlight.h"
#include "game/levels/temple/actor_temple_game_mod.h"
#include "game/levels/temple/actor_temple_get_first_gem.h"
#include "game/levels/temple/actor_temple_get_shield.h"
#include "game/levels/temple/actor_temple_get_the_easter_egg.h"
#include "game/levels/temple/actor_temple_install_gem.h"
#include "game/levels/temple/actor_temple_install_shield.h"
#include "game/levels/robbery/actor_die_and_respawn.h"
#include "game/levels/robbery/actor_robbery_game_mode.h"
#include "game/levels/robbery/actor_robbery_get_first_tnt.h"
#include "game/levels/robbery/actor_robbery_get_gem.h"
#include "game/levels/robbery/actor_robbery_get_second_tnt.h"
#include "game/levels/robbery/actor_robbery_place_first_tnt.h"
#include "game/levels/robbery/actor_robbery_place_second_tnt.h"
#include "game/levels/robbery/actor_robbery_reach_mop.h"
#include "game/levels/robbery/busted_action.h"
#include "game/levels/robbery/guard_action.h"
#include "game/levels/robbery/regular_behaviour.h"
#include "game/levels/robbery/relax_action.h"
#include "game/levels/robbery/save_the_vault_intention.h"
#include "game/levels/robbery/suspicious_behaviour.h"
#include "game/levels/robbery/wondering_action.h"
#include "game/levels/tiles/actor_tiles_game_mode.h"
#include "game/levels/tiles/actor_tiles_reset.h"
#include "game/puppet/behaviours/actor_upper_body_carry_state.h"
#include "game/puppet/behaviours/actor_upper_body_ik_active.h"
#include "game/puppet/behaviours/actor_upper_body_ik_carry.h"
#include "game/puppet/behaviours/actor_upper_body_ik_relaxed.h"
#include "game/puppet/behaviours/actor_upper_body_interaction_state.h"
#include "game/puppet/behaviours/bot_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/devez_oriz_idle_action.h"
#include "game/puppet/behaviours/devez_oriz_move_action.h"
#include "game/puppet/behaviours/play_animation_behaviour.h"
#include "game/puppet/behaviours/player_puppet_drag_behaviour.h"
#include "game/puppet/behaviours/player_puppet_falling_behaviour.h"
#include "game/puppet/behaviours/player_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/puppet_drag_relaxed.h"
#include "game/puppet/behaviours/puppet_falling_action.h"

namespace game {
namespace {

// The tutorial's steps.
void Level1Binds(engine::Container& c) {
  // The first four lines here are repeated by hand in BindBinds, which takes only those steps.
  // Changing one of them here does not change the showcase group.
  BindActionFactory<ActorFinishedFirstLevel>(c);
  BindActionFactory<ActorDoorEntered>(c);
  BindActionFactory<ActorFall>(c);
  BindActionFactory<ActorTurn>(c);
  BindActionFactory<ActorMoveBox>(c);
  BindActionFactory<ActorOpenTheDoor>(c);
  BindActionFactory<ActorTriggerLever>(c);
  BindActionFactory<ActorFallAndRespawn>(c);
  BindActionFactory<ActorPushTheHint>(c);
  BindActionFactory<ActorRunWhileHolding>(c);
  // The Sandbox group binds this same class as its only action.
  BindActionFactory<ActorTriggerLeverNonTutorial>(c);
}

// The detective level: the chalk outline, the ghost, the evidence, the lamp, the safe.
void NoirBinds(engine::Container& c) {
  // This function serves both the "Noir" group and the showcase group, so a step added here
  // appears in both.
  BindActionFactory<NoirActorCrimeGhost>(c);
  BindActionFactory<NoirActorCrimeScene>(c);
  BindActionFactory<NoirActorFinal>(c);
  BindActionFactory<NoirActorFirstEvidence>(c);
  BindActionFactory<NoirActorGameMode>(c);
  BindActionFactory<NoirActorPolice>(c);
  BindActionFactory<NoirActorSecondEvidence>(c);
  BindActionFactory<NoirActorKillerSign>(c);
  BindActionFactory<NoirActorFrameAndSafe>(c);
}

// The light-way race: the player's stage and the followers' intentions, behaviours and
// actions; `count` limits the group to its first classes.
void LightwayBindsFirst(engine::Container& c, int count) {
  using Bind = void (*)(engine::Container&);
  // Order matters in this table: LightwayBindsFirst takes entries from the front, and the showcase
  // group asks for six. Those six end with LightwayDontKnowWhereToGoBehaviour. A new class
  // inserted among them would push that one out of the showcase, so append new entries at the end
  // unless the showcase should change too.
  static constexpr Bind kBinds[] = {
      BindActionFactory<ActorLightwayGameMode>,        BindActionFactory<ActorLightwayDissolver>,
      BindActionFactory<LightwayMoveByKnownPathAction>, BindActionFactory<LightwayKnowsWhereToGoBehaviour>,
      BindActionFactory<WinLightwayIntention>,          BindActionFactory<LightwayDontKnowWhereToGoBehaviour>,
      BindActionFactory<LightwayStopMoving>,            BindActionFactory<LightwayFollowMainPlayerAction>,
      BindActionFactory<LightwayFollowMainPlayerBehaviour>, BindActionFactory<ReviveLightwayIntention>,
  };
  // The loop stops at the smaller of `count` and the table size. A count of 6 runs indexes 0 to 5,
  // a count of 12 would still stop after index 9, and zero or a negative count binds nothing. The
  // cast keeps the comparison between signed values; against an unsigned size a negative int would
  // turn into a huge number.
  for (int i = 0; i < count && i < static_cast<int>(std::size(kBinds)); ++i) kBinds[i](c);
}
// The 10 is the present length of the table. It does not grow with it, so an eleventh entry stays
// out of the "Lightway" group until this number is raised.
void LightwayBinds(engine::Container& c) { LightwayBindsFirst(c, 10); }

// The temple's steps (the showcase group leaves the egg out).
void TempleSteps(engine::Container& c, bool withEgg) {
  BindActionFactory<ActorTempleBeamLight>(c);
  BindActionFactory<ActorTempleFirstLever>(c);
  BindActionFactory<ActorTempleFirstTorchlight>(c);
  BindActionFactory<ActorTempleGameMod>(c);
  BindActionFactory<ActorTempleGetFirstGem>(c);
  BindActionFactory<ActorTempleGetShield>(c);
  BindActionFactory<ActorTempleGetTheEasterEgg>(c);
  BindActionFactory<ActorTempleInstallGem>(c);
  BindActionFactory<ActorTempleInstallShield>(c);
  // ActorTempleCarryEgg is the one class the flag controls. ActorTempleGetTheEasterEgg above is
  // bound either way, so the showcase group gets nine of the ten temple classes.
  if (withEgg) BindActionFactory<ActorTempleCarryEgg>(c);
}

// The table stores functions that take only a container, so this wrapper fixes the flag for the
// "Temple" group.
void TempleBinds(engine::Container& c) { TempleSteps(c, true); }

// The bank robbery: its steps and the guards' behaviours.
void RobberyBinds(engine::Container& c) {
  // The steps and the guards' classes are bound together, so each group that calls this function,
  // "Robbery" and the showcase, gets both.
  BindActionFactory<ActorRobberyGameMode>(c);
  BindActionFactory<ActorRobberyReachMop>(c);
  BindActionFactory<ActorDieAndRespawn>(c);
  BindActionFactory<ActorRobberyGetFirstTNT>(c);
  BindActionFactory<ActorRobberyGetGem>(c);
  BindActionFactory<ActorRobberyGetSecondTNT>(c);
  BindActionFactory<ActorRobberyPlaceFirstTNT>(c);
  BindActionFactory<ActorRobberyPlaceSecondTNT>(c);
  BindActionFactory<SaveTheVaultIntention>(c);
  BindActionFactory<SuspiciousBehaviour>(c);
  BindActionFactory<RegularBehaviour>(c);
  BindActionFactory<WonderingAction>(c);
  BindActionFactory<BustedAction>(c);
  BindActionFactory<RelaxAction>(c);
  BindActionFactory<GuardAction>(c);
}

// The showcase group: the first four tutorial steps, the noir, tiles, robbery, temple and
// light-way levels' (the other levels' steps join it as they are built).
void BindBinds(engine::Container& c) {
  // Four single binds rather than a call to Level1Binds, which would also bring in the box, door,
  // lever, respawn, hint and running steps.
  BindActionFactory<ActorFinishedFirstLevel>(c);
  BindActionFactory<ActorDoorEntered>(c);
  BindActionFactory<ActorFall>(c);
  BindActionFactory<ActorTurn>(c);
  // The whole detective group is reused, so this part stays in step with the "Noir" group by
  // itself.
  NoirBinds(c);
  // The tiles level's, without the dying intention and the restart step.
  BindActionFactory<WinIntention>(c);
  // These lines copy part of TilesBinds instead of calling it, because that function also binds
  // DieIntention and ActorTilesReset. A class added to the tiles level has to be added here by
  // hand if the showcase is to offer it.
  BindActionFactory<KillEnemys>(c);
  BindActionFactory<SurviveBehaviours>(c);
  BindActionFactory<HoldAction>(c);
  BindActionFactory<MoveToSavePosition>(c);
  BindActionFactory<AtackEnemy>(c);
  BindActionFactory<ChaseEnemy>(c);
  BindActionFactory<ActorTilesGameMode>(c);
  RobberyBinds(c);
  // False leaves out the carrying step.
  TempleSteps(c, false);
  // The light-way race's first six.
  LightwayBindsFirst(c, 6);
}

// The collapsing floor: its steps and the tile bots' intentions.
void TilesBinds(engine::Container& c) {
  // WinIntention can change to DieIntention after a fall, and SurviveBehaviours changes to
  // KillEnemys on the Space key. Keep the targets of such changes in mind before removing a line
  // from this group: a class may be used by another intention's code and not only by a graph.
  BindActionFactory<WinIntention>(c);
  BindActionFactory<KillEnemys>(c);
  BindActionFactory<SurviveBehaviours>(c);
  BindActionFactory<HoldAction>(c);
  BindActionFactory<MoveToSavePosition>(c);
  BindActionFactory<AtackEnemy>(c);
  BindActionFactory<ChaseEnemy>(c);
  BindActionFactory<ActorTilesGameMode>(c);
  // This line and the next are what the "Tiles" group has beyond the showcase's share of the same
  // level.
  BindActionFactory<DieIntention>(c);
  BindActionFactory<ActorTilesReset>(c);
}

// The Sandbox: its lever.
void SandboxBinds(engine::Container& c) { BindActionFactory<ActorTriggerLeverNonTutorial>(c); }

// The general steps that no registered level uses; the extra levels' groups offer them.
void ExtraGeneralBinds(engine::Container& c) {
  // This helper has no entry of its own in the table, so it cannot be chosen by name. Seven groups
  // call it first: Falling, Hat, Runner, Fish, Zombie, HelpingHand and Pinball. A step added here
  // reaches all seven, but not the showcase group or the earlier levels.
  BindActionFactory<ActorAutoStart>(c);
  BindActionFactory<ActorButton>(c);
  BindActionFactory<ActorCarEvent>(c);
  BindActionFactory<ActorCheckBorder>(c);
  BindActionFactory<ActorClickedButton>(c);
  BindActionFactory<ActorSpawned>(c);
  BindActionFactory<ActorStartLvl>(c);
  BindActionFactory<ActorStay>(c);
  BindActionFactory<ActorStepRight>(c);
}

// The hanging-and-falling levels: the hidden lever, the falls through the hole, and
// their own puppet state.
void FallingBinds(engine::Container& c) {
  ExtraGeneralBinds(c);
  // A different class from PlayerPuppetFallingBehaviour, which GeneralBinds offers to every actor
  // that calls it. This one is bound by the falling group alone.
  BindActionFactory<PuppetFallingAction>(c);
  BindActionFactory<ActorGetInvisibleLever>(c);
  BindActionFactory<ActorFindLever>(c);
  BindActionFactory<ActorFallBackAgain>(c);
  BindActionFactory<ActorMadFalling>(c);
}

// The hat levels: walk into the hat and dance, or dangle from a rope and catch it.
void HatBinds(engine::Container& c) {
  ExtraGeneralBinds(c);
  BindActionFactory<ActorGetHat>(c);
  BindActionFactory<ActorFindHat>(c);
}

// The three-lane runner: its game mode and counting steps, the tap runner's actions,
// and the respawn volume that guards the way into the train.
void RunnerBinds(engine::Container& c) {
  ExtraGeneralBinds(c);
  // The same class as in the tutorial group, bound again here because the runner does not call
  // Level1Binds.
  BindActionFactory<ActorFallAndRespawn>(c);
  BindActionFactory<ActorSerferGameMode>(c);
  BindActionFactory<ActorSerferPickCoins>(c);
  BindActionFactory<ActorSerferPickLetters>(c);
  BindActionFactory<ActorSerferRunTroughTheTrain>(c);
  BindActionFactory<ActorSerferDieFiewTimes>(c);
  BindActionFactory<SubwaySerferRunAction>(c);
  BindActionFactory<SubwaySerferSwitchLineToLeft>(c);
  BindActionFactory<SubwaySerferSwitchLineToRight>(c);
}

// The fish level: the slap from the bucket, and the fish's endless placeholder.
void FishBinds(engine::Container& c) {
  ExtraGeneralBinds(c);
  BindActionFactory<ActorFishHit>(c);
  BindActionFactory<ActorFishFight>(c);
}

// The zombie level: out of the grave, up and through the gate, the thriller, and the
// zombie's own intention.
void ZombieBinds(engine::Container& c) {
  ExtraGeneralBinds(c);
  BindActionFactory<ActorZombieBuried>(c);
  BindActionFactory<ActorZombieStand>(c);
  BindActionFactory<ActorThriller>(c);
  BindActionFactory<ActorZombieDance>(c);
  // Shared with the "Tiles" group; a change to the class affects both levels.
  BindActionFactory<DieIntention>(c);
}

// The helping-hand level: a pick-up that takes itself away.
void HelpingHandBinds(engine::Container& c) {
  ExtraGeneralBinds(c);
  BindActionFactory<ActorHelpingHand>(c);
}

// The pinball table: the limp ball's steps and the camera that follows it up the table.
void PinballBinds(engine::Container& c) {
  ExtraGeneralBinds(c);
  BindActionFactory<PinballActorSpawn>(c);
  BindActionFactory<CameraActorPinball>(c);
  BindActionFactory<ActorRing>(c);
  BindActionFactory<ActorSymbolsPin>(c);
  BindActionFactory<InvisiblePin>(c);
  BindActionFactory<ActorCollisionPercent>(c);
  BindActionFactory<ActorStayPlace>(c);
}

}  // namespace

// Binds what an actor may need whatever its level: a drag control, then the general nodes, the
// puppet behaviours, the upper body states and the composite actions. None of these classes is
// bound again by a group in this file, so an installer that calls only BindActionGroup would lack
// them, the sequencer and the state machine included.
void GeneralBinds(engine::Container& c) {
  // The actor's locomotion, vision, body and navigation are bound with the actor
  // (ActorFactory::InstallActor); every actor also gets a drag control of its own.
  c.bind<DragControl>().fromNewComponentOnNewObject();
  BindActionFactory<ActorHintableNode>(c);
  BindActionFactory<ActorFinishLevel>(c);
  BindActionFactory<ActorAction>(c);
  BindActionFactory<ActorWaitForSeconds>(c);
  BindActionFactory<ActorCameraSettings>(c);
  BindActionFactory<ActorRespawnNode>(c);
  BindActionFactory<AchievemanIntention>(c);
  BindActionFactory<ChillAndObserveIntention>(c);
  // The bot and the player have separate moving behaviours. Both are bound for every actor, and
  // the choice between them is not made here.
  BindActionFactory<BotPuppetMovingBehaviour>(c);
  BindActionFactory<PlayerPuppetMovingBehaviour>(c);
  BindActionFactory<PlayerPuppetFallingBehaviour>(c);
  BindActionFactory<PlayerPuppetDragBehaviour>(c);
  BindActionFactory<PuppetDragRelaxed>(c);
  BindActionFactory<PlayAnimationBehaviour>(c);
  BindActionFactory<DevezOrizMoveAction>(c);
  BindActionFactory<DevezOrizIdleAction>(c);
  // The upper body classes are bound as one set, so a graph that moves between relaxed, active,
  // interaction and carry finds each of them in the container.
  BindActionFactory<ActorUpperBodyIKRelaxed>(c);
  BindActionFactory<ActorUpperBodyIKActive>(c);
  BindActionFactory<ActorUpperBodyInteractionState>(c);
  BindActionFactory<ActorUpperBodyCarryState>(c);
  BindActionFactory<ActorUpperBodyIKCarry>(c);
  BindActionFactory<TestActionWithNode>(c);
  // The sequencer and the state machine are bound like ordinary actions, which lets a graph use
  // them as nodes. Removing either would affect graphs of every level and not just one group.
  BindActionFactory<ActionSequencer>(c);
  BindActionFactory<ActionsStateMachine>(c);
}

// Returns the one table of groups, pairing each name with the function that installs it. The table
// is a function-local static: it is built on the first call, once even if several threads call
// together, and lives until the program ends. Callers get a const reference, so nothing is copied
// and the list cannot be changed through it.
const std::vector<ActionGroup>& ActionGroups() {
  // The names are lookup keys and must match what callers pass, character for character. "Bind" is
  // the showcase group that ActorGraphMonoInstaller asks for. The order of entries matters only if
  // two share a name, since the search takes the first.
  static const std::vector<ActionGroup> groups = {
      {"Level1", Level1Binds},   {"Noir", NoirBinds},      {"Tiles", TilesBinds}, {"Robbery", RobberyBinds},
      {"Temple", TempleBinds},   {"Lightway", LightwayBinds}, {"Sandbox", SandboxBinds}, {"Bind", BindBinds},
      {"Falling", FallingBinds}, {"Hat", HatBinds},
      {"Fish", FishBinds},         {"Runner", RunnerBinds},
      {"Zombie", ZombieBinds},
      {"HelpingHand", HelpingHandBinds}, {"Pinball", PinballBinds},
  };
  return groups;
}

// Searches the table from the front and runs the first group whose name equals `name`. "Hat" runs
// HatBinds, while "hat" or an empty name matches no entry and ends in the exception. The general
// actions are not included, so the caller binds them separately through GeneralBinds.
void BindActionGroup(engine::Container& c, const std::string& name) {
  for (const ActionGroup& g : ActionGroups())
    if (g.name == name) return g.install(c);
  // Reached only when no entry matched, so nothing has been bound by this call. Throwing here
  // stops the installation at once and names the missing id, instead of leaving an actor without
  // its level's actions.
  throw std::runtime_error("PlayerActorMonoInstaller: no action group for the level id '" + name +
                           "' (missing method Bind" + name + ")");
}

}  // namespace game
