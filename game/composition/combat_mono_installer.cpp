/*
 * Binds nine level services by type for injection into the combat scene's objects. The container
 * looks each one up in the scene hierarchy and constructs none itself, so the component has to be
 * present in the scene. A new shared service needs both a line here and its component in the
 * hierarchy.
 */
#include "game/composition/combat_mono_installer.h"

#include "engine/di/container.h"
#include "game/camera/camera_controller.h"
#include "game/combat/combat_controller.h"
#include "game/levels/lightway/revive_contoller.h"
#include "game/objects/hint_control.h"
#include "game/objects/quest_control.h"
#include "game/composition/players_manager.h"
#include "game/input/drag_control.h"
#include "game/input/input_manager.h"
#include "game/ui/achievement_control.h"

namespace game {

void CombatMonoInstaller::installBindings(engine::Container& c) {
  c.bind<PlayersManager>().fromComponentInHierarchy();
  c.bind<CombatController>().fromComponentInHierarchy();
  c.bind<CameraController>().fromComponentInHierarchy();
  c.bind<InputManager>().fromComponentInHierarchy();
  c.bind<DragControl>().fromComponentInHierarchy();
  c.bind<AchievementControl>().fromComponentInHierarchy();
  c.bind<HintControl>().fromComponentInHierarchy();
  c.bind<QuestControl>().fromComponentInHierarchy();
  c.bind<ReviveContoller>().fromComponentInHierarchy();
}

}  // namespace game
