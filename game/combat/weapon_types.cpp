/*
 * Registers the weapon components and the projectile settings with the global type registry, after
 * the core, physics and object types they build on.
 */
#include "game/combat/weapon_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_types.h"
#include "game/combat/actor_armoury.h"
#include "game/combat/arrow_projectile.h"
#include "game/combat/bow_weapon.h"
#include "game/combat/hit_box.h"
#include "game/combat/melee_attack.h"
#include "game/combat/projectile.h"
#include "game/combat/simple_projectile_actor.h"
#include "game/combat/solid_projectile.h"
#include "game/combat/spell_projectile.h"
#include "game/objects/object_types.h"

namespace game {

void registerWeaponTypes() {
  engine::registerCoreTypes();
  engine::registerPhysicsTypes();
  registerObjectTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<ActorArmoury, engine::Component>("ActorArmoury");
  r.add<BowWeapon, engine::Component>("BowWeapon");
  // Plain data rather than a component, so it is added without a base; SimpleProjectileActor holds
  // one as a field.
  r.add<projectile>("projectile");
  r.add<SimpleProjectileActor, engine::Component>("SimpleProjectileActor");
  // Added ahead of the four classes below that name it as their base; keep that order when adding
  // another projectile.
  r.add<BaseProjectile, engine::Component>("BaseProjectile");
  r.add<ArrowProjectile, BaseProjectile>("ArrowProjectile");
  r.add<SolidProjectile, BaseProjectile>("SolidProjectile");
  r.add<SpellProjectile, BaseProjectile>("SpellProjectile");
  r.add<MeleeAttack, BaseProjectile>("MeleeAttack");
  r.add<HitBox, engine::Component>("HitBox");
}

}  // namespace game
