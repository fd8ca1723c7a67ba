#include "game/camera/camera_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/render/render_types.h"
#include "game/camera/camera_controller.h"

namespace game {

void registerCameraTypes() {
  engine::registerCoreTypes();
  engine::registerRenderTypes();
  engine::TypeRegistry::global().add<CameraController, engine::Component>("CameraController");
}

}  // namespace game
