/*
 * Puts the level's classes into the global type registry under the names that content uses to
 * refer to them.
 */
#include "game/levels/robbery/robbery_types.h"

#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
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
#include "game/levels/robbery/robbery_path_navigator.h"
#include "game/levels/robbery/robbery_vault.h"
#include "game/levels/robbery/save_the_vault_intention.h"
#include "game/levels/robbery/suspicious_behaviour.h"
#include "game/levels/robbery/tnt_spot.h"
#include "game/levels/robbery/vision_cone.h"
#include "game/levels/robbery/wondering_action.h"

namespace game {

// Registers the general action types first, so a caller needs just this one call for both sets.
// Each entry pairs a concrete class with the base it is registered under. A new prop or step needs
// its header included above and a line here. The shared shapes GroupingNode, RobberyPickUpStep and
// RobberyPlaceStep have no entry of their own; only the classes built on them do.
void registerRobberyTypes() {
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  // The first four are components that sit on scene objects, unlike the graph nodes below.
  r.add<VisionCone, engine::Component>("VisionCone");
  r.add<TNTSpot, engine::Component>("TNTSpot");
  r.add<RobberyVault, engine::Component>("RobberyVault");
  r.add<RobberyPathNavigator, engine::Component>("RobberyPathNavigator");
  // From here on come graph nodes. The base given is ActorAction even where a class derives from
  // it through GroupingNode or LevelStep. For the nodes whose name() is shown in their headers,
  // the string here is the same, so change both together.
  r.add<RegularBehaviour, ActorAction>("RegularBehaviour");
  r.add<GuardAction, ActorAction>("GuardAction");
  r.add<RelaxAction, ActorAction>("RelaxAction");
  r.add<SuspiciousBehaviour, ActorAction>("SuspiciousBehaviour");
  r.add<SaveTheVaultIntention, ActorAction>("SaveTheVaultIntention");
  r.add<WonderingAction, ActorAction>("WonderingAction");
  r.add<BustedAction, ActorAction>("BustedAction");
  // The exception among the nodes: its base is ActorCameraSettings.
  r.add<ActorRobberyGameMode, ActorCameraSettings>("ActorRobberyGameMode");
  r.add<ActorRobberyReachMop, ActorAction>("ActorRobberyReachMop");
  r.add<ActorRobberyGetFirstTNT, ActorAction>("ActorRobberyGetFirstTNT");
  r.add<ActorRobberyPlaceFirstTNT, ActorAction>("ActorRobberyPlaceFirstTNT");
  r.add<ActorRobberyGetSecondTNT, ActorAction>("ActorRobberyGetSecondTNT");
  r.add<ActorRobberyPlaceSecondTNT, ActorAction>("ActorRobberyPlaceSecondTNT");
  r.add<ActorRobberyGetGem, ActorAction>("ActorRobberyGetGem");
  r.add<ActorDieAndRespawn, ActorAction>("ActorDieAndRespawn");
}

}  // namespace game
