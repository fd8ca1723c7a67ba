#include "game/objects/object_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_types.h"
#include "game/objects/attach_to_object.h"
#include "game/objects/attachable.h"
#include "game/objects/carriable.h"
#include "game/objects/collision_binder.h"
#include "game/objects/hint_control.h"
#include "game/objects/quest_control.h"
#include "game/objects/ignore_all_colliders_on_objects.h"
#include "game/objects/ignore_collider.h"
#include "game/objects/pickable_gravity.h"
#include "game/objects/pickable_resource.h"
#include "game/pools/pool_types.h"

namespace game {

void registerObjectTypes() {
  engine::registerCoreTypes();
  engine::registerPhysicsTypes();
  registerPoolTypes();
  auto& registry = engine::TypeRegistry::global();
  registry.add<CollisionBinder, engine::Component>("CollisionBinder");
  registry.add<IgnoreCollider, engine::Component>("IgnoreCollider");
  registry.add<IgnoreAllCollidersOnObjects, engine::Component>("IgnoreAllCollidersOnObjects");
  registry.add<Carriable, engine::Component>("Carriable");
  registry.add<PickableResource, engine::Component>("PickableResource");
  registry.add<PickableGravity, engine::Component>("PickableGravity");
  registry.add<AttachToObject, engine::Component>("AttachToObject");
  registry.add<Attachable, engine::Component>("Attachable");
  registry.add<HintControl, engine::Component>("HintControl");
  registry.add<QuestControl, engine::Component>("QuestControl");
}

}  // namespace game
