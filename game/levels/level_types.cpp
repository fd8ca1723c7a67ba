/*
 * Fills the global type registry with the level steps and the scene components they work with,
 * each under a string name. One call does it all: the action types go first, then the types listed
 * here, then the groups that have their own registration functions.
 */
#include "game/levels/level_types.h"

#include "game/actions/action_types.h"
#include "game/levels/actor_auto_start.h"
#include "game/levels/actor_button.h"
#include "game/levels/actor_car_event.h"
#include "game/levels/actor_check_border.h"
#include "game/levels/actor_clicked_button.h"
#include "game/levels/actor_door_entered.h"
#include "game/levels/actor_fall_and_respawn.h"
#include "game/levels/actor_move_box.h"
#include "game/levels/actor_open_the_door.h"
#include "game/levels/actor_push_the_hint.h"
#include "game/levels/actor_spawned.h"
#include "game/levels/actor_start_lvl.h"
#include "game/levels/actor_stay.h"
#include "game/levels/actor_step_right.h"
#include "game/levels/actor_trigger_lever.h"
#include "game/levels/actor_trigger_lever_non_tutorial.h"
#include "game/levels/actor_turn.h"
#include "game/levels/actor_fall.h"
#include "game/levels/level1_lever.h"
#include "game/levels/weapon_range.h"
#include "game/levels/actor_finished_first_level.h"
#include "game/levels/actor_wait_for_seconds.h"
#include "game/levels/falling/falling_types.h"
#include "game/levels/hat/actor_get_hat.h"
#include "game/levels/lightway/lightway_types.h"
#include "game/levels/robbery/robbery_types.h"
#include "game/levels/small/small_types.h"
#include "game/levels/lightway/revive_contoller.h"
#include "game/levels/noir/noir_types.h"
#include "game/levels/noir/shine_material_control.h"
#include "game/levels/actor_run_while_holding.h"
#include "game/levels/pinball/pinball_types.h"
#include "game/levels/runner/runner_types.h"
#include "game/levels/temple/temple_types.h"
#include "game/levels/tiles/tiles_types.h"

namespace game {

void registerLevelTypes() {
  // Runs before the entries below, which all name either ActorAction or engine::Component as their
  // base.
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  // The second template argument is the base a type is registered under, which need not be its
  // direct parent: ActorGetHat reaches ActorAction through QuestableStep. Shared bases such as
  // LevelStep and LeverStep have no entry in this list; the steps built on them do.
  r.add<ActorFall, ActorAction>("ActorFall");
  r.add<ActorGetHat, ActorAction>("ActorGetHat");
  r.add<ActorRunWhileHolding, ActorAction>("ActorRunWhileHolding");
  r.add<ActorWaitForSeconds, ActorAction>("ActorWaitForSeconds");
  r.add<ActorFinishedFirstLevel, ActorAction>("ActorFinishedFirstLevel");
  r.add<ActorAutoStart, ActorAction>("ActorAutoStart");
  r.add<ActorButton, ActorAction>("ActorButton");
  r.add<ActorCarEvent, ActorAction>("ActorCarEvent");
  r.add<ActorCheckBorder, ActorAction>("ActorCheckBorder");
  r.add<ActorClickedButton, ActorAction>("ActorClickedButton");
  r.add<ActorDoorEntered, ActorAction>("ActorDoorEntered");
  r.add<ActorFallAndRespawn, ActorAction>("ActorFallAndRespawn");
  r.add<ActorMoveBox, ActorAction>("ActorMoveBox");
  r.add<ActorOpenTheDoor, ActorAction>("ActorOpenTheDoor");
  r.add<ActorPushTheHint, ActorAction>("ActorPushTheHint");
  r.add<ActorSpawned, ActorAction>("ActorSpawned");
  r.add<ActorStartLvl, ActorAction>("ActorStartLvl");
  r.add<ActorStay, ActorAction>("ActorStay");
  r.add<ActorStepRight, ActorAction>("ActorStepRight");
  r.add<ActorTriggerLever, ActorAction>("ActorTriggerLever");
  r.add<ActorTriggerLeverNonTutorial, ActorAction>("ActorTriggerLeverNonTutorial");
  r.add<ActorTurn, ActorAction>("ActorTurn");
  // These four are components of scene objects, not graph nodes, hence the other base. The string
  // is what scene data gives as "type", as in {"type": "Level1Lever"}, so changing it breaks data
  // that uses the old name.
  r.add<Level1Lever, engine::Component>("Level1Lever");
  r.add<WeaponRange, engine::Component>("WeaponRange");
  // This one and ShineMaterialControl come from the lightway and noir folders but are added here
  // directly.
  r.add<ReviveContoller, engine::Component>("ReviveContoller");
  r.add<ShineMaterialControl, engine::Component>("ShineMaterialControl");
  // A new group of types needs its own call here, or its names stay out of the registry.
  registerTilesTypes();
  registerNoirTypes();
  registerLightwayTypes();
  registerTempleTypes();
  registerRobberyTypes();
  registerFallingTypes();
  registerSmallLevelTypes();
  registerRunnerTypes();
  registerPinballTypes();
}

}  // namespace game
