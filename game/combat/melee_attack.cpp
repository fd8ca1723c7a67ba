/*
 * Spawns a wedge-shaped trigger through the object pool and applies damage and a ragdoll push to
 * what enters it. onCreate gathers the component references that Spawn needs to shape the wedge
 * and set its lifetime. onTriggerEnter then handles the contacts, using hit_ to remember who was
 * struck; onEnable empties that list, so a reused object starts afresh.
 */
#include "game/combat/melee_attack.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/hit_box.h"
#include "game/objects/destroy_me.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "game/puppet/hitting_damage.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_damageable.h"
#include "game/puppet/i_physical.h"
#include "game/puppet/i_player_control.h"

namespace game {

std::shared_ptr<engine::ObjectTemplate> MeleeAttack::cachedTemplate_;

void MeleeAttack::describe(engine::TypeBuilder<MeleeAttack>& t) {
  t.field("lifeTime", &MeleeAttack::lifeTime);
  t.field("_collider", &MeleeAttack::_collider);
}

void MeleeAttack::onCreate() {
  rigidbody = object().getComponent<engine::Rigidbody>();
  collider = _collider;
  _hitBox = object().getComponentInChildren<HitBox>(true);
  _destroyMe = object().getComponent<DestroyMe>();
}

MeleeAttack& MeleeAttack::Spawn(IPlayerControl& owner, bool setParent, engine::Vector3 position, engine::Vector3 direction,
                                float radius, float angle, float height, float damage, float lifetime,
                                std::optional<RagdollImpulseData> impulseData) {
  engine::World& world = owner.transform().object().world();
  // The world's asset cache keeps the template after the first load.
  cachedTemplate_ = world.assets().load<engine::ObjectTemplate>("Resources/MeleeAttack.json");
  PoolManager* pool = GlobalPool::Instance(world).Manager();
  // With setParent the strike hangs under the owner and moves with it; otherwise it has no parent.
  engine::Transform* parent = setParent ? &owner.transform() : nullptr;
  engine::SceneObject& made = MegaPool::Instantiate(world, pool ? &pool->object() : nullptr, cachedTemplate_, position,
                                                    engine::Quaternion::identity(), parent, setParent);
  MeleeAttack* attack = made.getComponent<MeleeAttack>();
  // A template without MeleeAttack throws, while one without a HitBox is logged and the strike is
  // still returned.
  if (!attack) throw std::runtime_error("Resources/MeleeAttack.json: the template has no MeleeAttack component");
  if (HitBox* box = attack->_hitBox.get()) box->BuildHitBox(radius, angle, height);
  else engine::Log::error("MeleeAttack: {0} has no HitBox under it; it cannot hit", made.name());
  // A pooled object may carry values from its last use, so the strike's own fields are written
  // anew, including an empty impulseData.
  attack->Owner = &owner;
  attack->damage = damage;
  attack->lifeTime = lifetime;
  if (DestroyMe* timer = attack->_destroyMe.get()) {
    timer->deathtimer = lifetime;
    // Switching off and on gives the timer a fresh enable after the new deathtimer is set, even if
    // it was already enabled.
    timer->setEnabled(false);
    timer->setEnabled(true);
  }
  // Keeps the strike from touching the colliders of its owner.
  if (ICollisionControl* collision = owner.collisionControl()) attack->SetIgnoreColliders(collision->Colliders());
  attack->impulseData = impulseData;
  attack->SetPosition(position);
  // A zero direction cannot define a facing, so the identity rotation from the spawn stays.
  if (direction.sqrLength() > 0) made.transform().setForward(direction);
  return *attack;
}

void MeleeAttack::onTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  // Colliders without a rigidbody, such as plain static geometry, are not struck.
  if (!body) return;
  engine::SceneObject& target = body->object();
  IDamageable* damageable = DamageableOf(target);
  IPhysical* physical = target.getComponentInParent<IPhysical>(true);
  // A character's parts enter one by one; the strike hits each character once.
  const void* who = damageable ? static_cast<const void*>(damageable) : static_cast<const void*>(physical);
  // The key is the damageable if there is one, else the physical; a target with neither is
  // ignored. Two arm colliders leading to the same damageable give one hit.
  if (!who || std::find(hit_.begin(), hit_.end(), who) != hit_.end()) return;
  hit_.push_back(who);
  if (damageable) damageable->RecieveDamage(HittingDamage(nullptr, damage, DamageSource::Weapon));
  // The push needs both an impulse and a physical target; damage above does not depend on either.
  if (impulseData && physical) physical->ReceiveRagdollImpulse(*impulseData);
}

}  // namespace game
