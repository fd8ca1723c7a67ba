/*
 * Splits a pick-up into two stages: onTriggerEnter marks the touch and spawns the picking effect
 * at once, and fixedUpdate then calls Consume to remove the object. The pending flag links the
 * stages and is cleared in onEnable.
 */
#include "game/objects/pickable_resource.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "game/pools/pool_member.h"

namespace game {

void PickableResource::describe(engine::TypeBuilder<PickableResource>& t) {
  t.field("value", &PickableResource::value);
  t.field("attributeName", &PickableResource::attributeName);
  t.field("destroyEffect", &PickableResource::destroyEffect);
  t.field("pickingEffect", &PickableResource::pickingEffect);
  t.field("mesh", &PickableResource::mesh);
  t.field("physicsShell", &PickableResource::physicsShell);
  t.field("destroy", &PickableResource::destroy);
}

void PickableResource::onTriggerEnter(engine::Collider& other) {
  // With destroy off, touches leave the object in place. A pending flag stops a second body part
  // from spawning another effect.
  if (!destroy || consumePending_) return;
  engine::SceneObject& entering = other.object();
  if (entering.layer() != engine::Layers::nameToLayer("Character")) return;
  engine::Log::info("/* Pickable trigger with " + entering.name());
  consumePending_ = true;
  if (pickingEffect) {
    engine::Transform* parent = entering.transform().parent();
    // The effect appears at the parent of the touching part and is attached to it; a part without
    // a parent gives its own position and the effect stays unparented.
    const engine::Vector3 at = parent ? parent->position() : entering.transform().position();
    PoolManager* pool = GlobalPool::Instance(world()).Manager();
    MegaPool::Instantiate(world(), pool ? &pool->object() : nullptr, pickingEffect, at, engine::Quaternion::identity(),
                          parent, true);
  }
}

void PickableResource::fixedUpdate() {
  if (consumePending_) Consume();
}

void PickableResource::Consume() {
  // The pending flag stays set after this, so Consumed remains true until the object is enabled
  // again.
  object().setActive(false);
  if (engine::SceneObject* effect = destroyEffect.get()) effect->setActive(true);
  if (engine::SceneObject* shell = physicsShell.get()) {
    PoolMember* member = nullptr;
    // The shell is despawned just when it belongs to a pool; otherwise it is left as it is.
    if (MegaPool::IsPoolMember(*shell, member) && member->GetParentPool()) MegaPool::Despawn(shell);
  }
}

}  // namespace game
