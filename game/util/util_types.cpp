/*
 * Puts both components into the global registry with engine::Component as their base, so the core
 * types have to go in first.
 */
#include "game/util/util_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "game/util/path_holder.h"
#include "game/util/spline.h"

namespace game {

void registerUtilTypes() {
  engine::registerCoreTypes();
  auto& registry = engine::TypeRegistry::global();
  registry.add<PathHolder, engine::Component>("PathHolder");
  registry.add<Spline, engine::Component>("Spline");
}

}  // namespace game
