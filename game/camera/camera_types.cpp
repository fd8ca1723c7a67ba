/*
 * Adds the camera components and one data asset to the global type registry, after the engine
 * types they build on.
 */
#include "game/camera/camera_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/render/render_types.h"
#include "game/camera/camera_controller.h"
#include "game/camera/offscreen_indicator.h"
#include "game/camera/ofscreen_indicators_control.h"
#include "game/camera/targeting_arrow.h"
#include "game/camera/targeting_arrow_settings.h"

namespace game {

void registerCameraTypes() {
  engine::registerCoreTypes();
  engine::registerRenderTypes();
  auto& r = engine::TypeRegistry::global();
  // The string is what scene data gives as "type", so it has to stay the same even if the class is
  // renamed.
  r.add<CameraController, engine::Component>("CameraController");
  r.add<TargetingArrow, engine::Component>("TargetingArrow");
  r.add<OffscreenIndicator, engine::Component>("OffscreenIndicator");
  r.add<OfscreenIndicatorsControl, engine::Component>("OfscreenIndicatorsControl");
  r.add<TargetingArrowSettings, engine::DataAsset>("TargetingArrowSettings");
}

}  // namespace game
