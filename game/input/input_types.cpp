/*
 * Enters the input components into the global type registry, each under a string name and with
 * engine::Component as its base.
 */
#include "game/input/input_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "game/input/camera_controll.h"
#include "game/input/drag_control.h"
#include "game/input/eight_input.h"
#include "game/input/input_manager.h"
#include "game/input/joystick_input.h"
#include "game/input/keyboard_input.h"
#include "game/input/move_button.h"
#include "game/input/serfer_input.h"

namespace game {

// The engine's own types go in first, then the components here. The strings are the names that the
// "type" key of a scene entry carries, so changing one breaks the data that uses it.
void registerInputTypes() {
  engine::registerCoreTypes();
  engine::registerPhysicsTypes();
  engine::registerRenderTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<InputManager, engine::Component>("InputManager");
  r.add<EightInput, engine::Component>("EightInput");
  r.add<JoystickInput, engine::Component>("JoystickInput");
  r.add<KeyboardInput, engine::Component>("KeyboardInput");
  r.add<SerferInput, engine::Component>("SerferInput");
  r.add<CameraControll, engine::Component>("CameraControll");
  r.add<MoveButton, engine::Component>("MoveButton");
  r.add<DragControl, engine::Component>("DragControl");
}

}  // namespace game
