/*
 * Makes the engine's and the game's classes known by calling the registration function of each
 * module in turn, engine modules first. GameApplication's constructor runs it before it reads the
 * project settings or creates the world.
 */
#include "game/composition/game_types.h"

#include "engine/animation/animator.h"
#include "engine/core/core_types.h"
#include "engine/di/di_types.h"
#include "engine/graph/graph_asset.h"
#include "engine/ik/fabrik_ik.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_system.h"
#include "game/actions/actor_types.h"
#include "game/camera/camera_types.h"
#include "game/combat/combat_types.h"
#include "game/combat/weapon_types.h"
#include "game/composition/composition_types.h"
#include "game/input/input_types.h"
#include "game/levels/level_types.h"
#include "game/puppet/behaviours/behaviour_types.h"
#include "game/composition/players_manager.h"
#include "game/puppet/puppet_body_types.h"
#include "game/puppet/puppet_types.h"
#include "game/util/util_types.h"
#include "game/data/data_types.h"
#include "game/services/service_types.h"
#include "game/ui/ui_types.h"

namespace game {

// A class that content names has to be registered through one of these calls before a scene using
// it loads, so a new module needs its own line here. There is no guard against a second call:
// running this again relies on each function below tolerating repetition.
void registerGameTypes() {
  engine::registerCoreTypes();
  engine::registerUITypes();
  engine::registerRenderTypes();
  engine::registerAnimationTypes();
  engine::registerIKTypes();
  engine::registerPhysicsTypes();
  engine::registerNavigationTypes();
  engine::registerGraphTypes();
  engine::registerDiTypes();
  registerDataTypes();
  registerServiceTypes();
  registerUtilTypes();
  registerActorTypes();
  registerPuppetTypes();
  registerWeaponTypes();
  registerPuppetBodyTypes();
  registerSpawnTypes();
  registerInputTypes();
  registerCameraTypes();
  registerCombatTypes();
  registerBehaviourTypes();
  registerLevelTypes();
  registerCompositionTypes();
  registerGameUITypes();
}

}  // namespace game
