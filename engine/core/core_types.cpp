/*
 * Puts the core base classes into the global type registry, with Asset added before the two types
 * that name it as base.
 */
#include "engine/core/core_types.h"

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

void registerCoreTypes() {
  auto& types = TypeRegistry::global();
  types.add<Component>("Component");
  types.add<Asset>("Asset");
  types.add<DataAsset, Asset>("DataAsset");
  types.add<ObjectTemplate, Asset>("ObjectTemplate");
}

}  // namespace engine
