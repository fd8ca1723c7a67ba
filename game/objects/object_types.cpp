/*
 * Fills the global type registry with the interactive-object components, so that data can create
 * them by name. The engine and pool types go in first, then each component is added under a string
 * key with engine::Component as its base.
 */
#include "game/objects/object_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_types.h"
#include "game/objects/attach_to_object.h"
#include "game/objects/attachable.h"
#include "game/objects/carriable.h"
#include "game/objects/collision_binder.h"
#include "game/objects/box_script.h"
#include "game/objects/car_accident.h"
#include "game/objects/collision_counter.h"
#include "game/objects/collision_object.h"
#include "game/objects/deatcive.h"
#include "game/objects/destroy_me.h"
#include "game/objects/drop_zone.h"
#include "game/objects/gravity_scale.h"
#include "game/objects/move_translate.h"
#include "game/objects/on_collision_enter_test.h"
#include "game/objects/rope.h"
#include "game/objects/zombie_level_attachable.h"
#include "game/objects/hint_control.h"
#include "game/objects/hint_popup.h"
#include "game/objects/hintable.h"
#include "game/objects/quest_control.h"
#include "game/objects/ui_hint_bar_control.h"
#include "game/objects/ignore_all_colliders_on_objects.h"
#include "game/objects/ignore_collider.h"
#include "game/objects/pickable_gravity.h"
#include "game/objects/pickable_resource.h"
#include "game/pools/pool_types.h"

namespace game {

// A new component needs its include above and a line here. The classes shown also carry a static
// describe that lists the fields data may set.
void registerObjectTypes() {
  engine::registerCoreTypes();
  engine::registerPhysicsTypes();
  registerPoolTypes();
  auto& registry = engine::TypeRegistry::global();
  // The string is the value data gives as "type", so changing one breaks the data that uses it,
  // even when the class keeps its name.
  registry.add<CollisionBinder, engine::Component>("CollisionBinder");
  registry.add<IgnoreCollider, engine::Component>("IgnoreCollider");
  registry.add<IgnoreAllCollidersOnObjects, engine::Component>("IgnoreAllCollidersOnObjects");
  registry.add<Carriable, engine::Component>("Carriable");
  // PickableResource also implements IPickable, but just its Component base is named here.
  registry.add<PickableResource, engine::Component>("PickableResource");
  registry.add<PickableGravity, engine::Component>("PickableGravity");
  registry.add<AttachToObject, engine::Component>("AttachToObject");
  registry.add<Attachable, engine::Component>("Attachable");
  registry.add<DropZone, engine::Component>("DropZone");
  registry.add<HintControl, engine::Component>("HintControl");
  // Hintable is in the same position with IHintable.
  registry.add<Hintable, engine::Component>("Hintable");
  registry.add<HintPopup, engine::Component>("HintPopup");
  registry.add<BoxScript, engine::Component>("BoxScript");
  registry.add<CarAccident, engine::Component>("CarAccident");
  registry.add<CollisionCounter, engine::Component>("CollisionCounter");
  registry.add<CollisionObject, engine::Component>("CollisionObject");
  // The key has the same spelling as the class, and data must use exactly this spelling.
  registry.add<Deatcive, engine::Component>("Deatcive");
  registry.add<DestroyMe, engine::Component>("DestroyMe");
  registry.add<GravityScale, engine::Component>("GravityScale");
  registry.add<MoveTranslate, engine::Component>("MoveTranslate");
  registry.add<OnCollisionEnterTest, engine::Component>("OnCollisionEnterTest");
  registry.add<Rope, engine::Component>("Rope");
  registry.add<ZombieLevelAttachable, engine::Component>("ZombieLevelAttachable");
  // HideQuestAction and its base QuestAction have no entry: they are plain objects built in code
  // with their parts and quest info, not components created from data.
  registry.add<QuestControl, engine::Component>("QuestControl");
  registry.add<UIHintBarControl, engine::Component>("UIHintBarControl");
}

}  // namespace game
