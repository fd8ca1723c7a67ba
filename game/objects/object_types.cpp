#include "game/objects/object_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_types.h"
#include "game/objects/collision_binder.h"
#include "game/objects/hint_control.h"
#include "game/objects/quest_control.h"
#include "game/objects/ignore_all_colliders_on_objects.h"
#include "game/objects/ignore_collider.h"

namespace game {

void registerObjectTypes() {
  engine::registerCoreTypes();
  engine::registerPhysicsTypes();
  auto& registry = engine::TypeRegistry::global();
  registry.add<CollisionBinder, engine::Component>("CollisionBinder");
  registry.add<IgnoreCollider, engine::Component>("IgnoreCollider");
  registry.add<IgnoreAllCollidersOnObjects, engine::Component>("IgnoreAllCollidersOnObjects");
  registry.add<HintControl, engine::Component>("HintControl");
  registry.add<QuestControl, engine::Component>("QuestControl");
}

}  // namespace game
