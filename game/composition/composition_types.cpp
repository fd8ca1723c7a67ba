/*
 * Fills the global type registry with the composition components and scene installers, so that
 * content can refer to them by the strings given here. Those strings are the lookup keys: renaming
 * a C++ class leaves them untouched, while changing a string breaks content that uses it.
 */
#include "game/composition/composition_types.h"

#include "engine/core/core_types.h"
#include "game/composition/composition_root.h"
#include "game/composition/flow_control.h"
#include "engine/di/di_types.h"
#include "game/composition/actor_graph_mono_installer.h"
#include "game/composition/combat_mono_installer.h"
#include "game/composition/main_menu_mono_installer.h"
#include "game/composition/scene_mono_installer.h"
#include "game/composition/game_mode_control.h"
#include "game/composition/game_mode_level1.h"
#include "game/composition/level_binder.h"
#include "game/composition/main_menu_control.h"
#include "game/composition/time_control.h"
#include "game/composition/tutorial_level_binder.h"

namespace game {

void registerCompositionTypes() {
  // The engine types come first because the entries below name engine::Component and
  // engine::SceneInstaller as their bases.
  engine::registerCoreTypes();
  engine::registerDiTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<FlowControl, engine::Component>("FlowControl");
  // TimeControl does its own registration, so its entries are kept with that class.
  TimeControl::RegisterTypes();
  r.add<MainMenuControl, engine::Component>("MainMenuControl");
  r.add<GameModeControl, engine::Component>("GameModeControl");
  r.add<GameModeLevel1, engine::Component>("GameModeLevel1");
  r.add<LevelBinder, engine::Component>("LevelBinder");
  r.add<TutorialLevelBinder, engine::Component>("TutorialLevelBinder");
  r.add<CompositionRoot, engine::Component>("CompositionRoot");
  // The installers are registered under SceneInstaller instead of Component.
  r.add<MainMenuMonoInstaller, engine::SceneInstaller>("MainMenuMonoInstaller");
  r.add<CombatMonoInstaller, engine::SceneInstaller>("CombatMonoInstaller");
  r.add<SceneMonoInstaller, engine::SceneInstaller>("SceneMonoInstaller");
  r.add<ActorGraphMonoInstaller, engine::SceneInstaller>("ActorGraphMonoInstaller");
}

}  // namespace game
