#pragma once
// Faults in a tiles-floor component's designer settings, reported as content errors that
// name the scene file, the object, the component and the field.
#include <string>

#include "engine/core/component.h"
#include "engine/core/content_error.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace game {

[[noreturn]] inline void ThrowTilesContentError(const engine::Component& component, const std::string& componentName,
                                                const std::string& field, const std::string& what) {
  const engine::Scene* scene = component.object().scene();
  engine::throwContentError({scene ? scene->path() : std::string(), component.object().path(), componentName, field}, what);
}

}  // namespace game
