#include "game/composition/combat_mono_installer.h"

#include "engine/di/container.h"
#include "game/camera/camera_controller.h"
#include "game/composition/players_manager.h"
#include "game/input/drag_control.h"
#include "game/input/input_manager.h"
#include "game/ui/achievement_control.h"

namespace game {

void CombatMonoInstaller::installBindings(engine::Container& c) {
  c.bind<PlayersManager>().fromComponentInHierarchy();
  c.bind<CameraController>().fromComponentInHierarchy();
  c.bind<InputManager>().fromComponentInHierarchy();
  c.bind<DragControl>().fromComponentInHierarchy();
  c.bind<AchievementControl>().fromComponentInHierarchy();
}

}  // namespace game
