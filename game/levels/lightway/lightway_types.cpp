/*
 * Enters the light-way level's types in the global type registry, so that scene data can name
 * them. Each entry ties a class and the base it is used through to a string; the scene components,
 * the installer and the action nodes each have a base of their own.
 */
#include "game/levels/lightway/lightway_types.h"

#include "engine/core/type_registry.h"
#include "engine/di/di_types.h"
#include "engine/di/scene_installer.h"
#include "game/actions/action_types.h"
#include "game/levels/lightway/actor_lightway_dissolver.h"
#include "game/levels/lightway/actor_lightway_game_mode.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/levels/lightway/lightway_dont_know_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_follow_main_player_action.h"
#include "game/levels/lightway/lightway_follow_main_player_behaviour.h"
#include "game/levels/lightway/lightway_knows_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_mono_installer.h"
#include "game/levels/lightway/lightway_move_by_known_path_action.h"
#include "game/levels/lightway/lightway_path_navigator.h"
#include "game/levels/lightway/lightway_scene_control.h"
#include "game/levels/lightway/lightway_stop_moving.h"
#include "game/levels/lightway/revive_lightway_intention.h"
#include "game/levels/lightway/rotate_ui.h"
#include "game/levels/lightway/shader_position.h"
#include "game/levels/lightway/win_lightway_intention.h"

namespace game {

void registerLightwayTypes() {
  // The shared action and injection types are registered from here too, so a caller needs no
  // separate calls for them.
  registerActionTypes();
  engine::registerDiTypes();
  auto& r = engine::TypeRegistry::global();
  // The string is what data gives as "type", as in {"type": "LightwaySceneControl"}. Changing it
  // breaks data that uses the old name, even though the code still compiles.
  r.add<LightwaySceneControl, engine::Component>("LightwaySceneControl");
  r.add<DissolverController, engine::Component>("DissolverController");
  r.add<ShaderPosition, engine::Component>("ShaderPosition");
  r.add<RotateUI, engine::Component>("RotateUI");
  r.add<LightwayPathNavigator, engine::Component>("LightwayPathNavigator");
  r.add<LightwayMonoInstaller, engine::SceneInstaller>("LightwayMonoInstaller");
  // Behaviours, intentions and plain actions all go in under ActorAction, since a behaviour is
  // itself a node that runs children. A new follower state needs its line here before data can
  // name it.
  r.add<ActorLightwayGameMode, ActorAction>("ActorLightwayGameMode");
  r.add<ActorLightwayDissolver, ActorAction>("ActorLightwayDissolver");
  r.add<LightwayMoveByKnownPathAction, ActorAction>("LightwayMoveByKnownPathAction");
  r.add<LightwayKnowsWhereToGoBehaviour, ActorAction>("LightwayKnowsWhereToGoBehaviour");
  r.add<WinLightwayIntention, ActorAction>("WinLightwayIntention");
  r.add<LightwayDontKnowWhereToGoBehaviour, ActorAction>("LightwayDontKnowWhereToGoBehaviour");
  r.add<LightwayStopMoving, ActorAction>("LightwayStopMoving");
  r.add<LightwayFollowMainPlayerAction, ActorAction>("LightwayFollowMainPlayerAction");
  r.add<LightwayFollowMainPlayerBehaviour, ActorAction>("LightwayFollowMainPlayerBehaviour");
  r.add<ReviveLightwayIntention, ActorAction>("ReviveLightwayIntention");
}

}  // namespace game
