/*
 * Spawns the owner's projectile at the aiming solver, turns it against the solver's up axis and
 * hands it a random launch force. SetOwner has to come before Fire, because both the solver and
 * the colliders to ignore are reached through the owner.
 */
#include "game/combat/simple_projectile_actor.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ik/aim_ik.h"
#include "game/combat/i_projectile.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_player_control.h"

namespace game {

namespace {
// Where the solver sits: its bone, else its own object.
engine::Vector3 SolverPosition(const engine::AimIK& solver) {
  const engine::Transform* bone = solver.bone.get();
  return bone ? bone->position() : solver.transform().position();
}
}  // namespace

void SimpleProjectileActor::describe(engine::TypeBuilder<SimpleProjectileActor>& t) {
  t.field("spawnLocator", &SimpleProjectileActor::spawnLocator);
  t.field("projectile", &SimpleProjectileActor::projectile);
}

void SimpleProjectileActor::onStart() {
  // Without a locator aimTo keeps its zero default.
  if (engine::Transform* locator = spawnLocator.get()) aimTo = locator->forward();
}

void SimpleProjectileActor::update() {
  engine::Transform* locator = spawnLocator.get();
  engine::AimIK* solver = _owner ? _owner->aimIK() : nullptr;
  // Only the position follows the solver; the locator keeps its own rotation. Fire reads the
  // solver directly, so it does not depend on this having run.
  if (locator && solver) locator->setPosition(SolverPosition(*solver));
}

void SimpleProjectileActor::Fire() {
  engine::AimIK* solver = _owner ? _owner->aimIK() : nullptr;
  if (!solver) {
    engine::Log::error("SimpleProjectileActor: {0} has no owner with an aiming solver; nothing fired", object().name());
    return;
  }
  if (!projectile.prefab) {
    engine::Log::error("SimpleProjectileActor: {0} has no projectile template (projectile.prefab)", object().name());
    return;
  }
  PoolManager* pool = GlobalPool::Instance(world()).Manager();
  engine::SceneObject& shot = MegaPool::Instantiate(world(), pool ? &pool->object() : nullptr, projectile.prefab,
                                                    SolverPosition(*solver), engine::Quaternion::identity());
  const engine::Vector3 down = -solver->worldUp();
  shot.transform().setForward(down);
  // The component can be checked only on a live instance, so a failed shot is despawned again
  // rather than left in the scene.
  IProjectile* flying = shot.getComponent<IProjectile>();
  if (!flying) {
    engine::Log::error("SimpleProjectileActor: the projectile template {0} of {1} has no projectile component",
                       projectile.prefab->path, object().name());
    MegaPool::Despawn(&shot);
    return;
  }
  // With down (0, -1, 0), a draw of 300 gives the force (0, -300, 0).
  const float force = world().random().range(projectile.min, projectile.max);
  flying->SetExternalForce(down * force);
  // _owner cannot be null here, since the solver came from it; only the collision control may be
  // missing.
  if (ICollisionControl* collision = _owner->collisionControl()) flying->SetIgnoreColliders(collision->Colliders());
}

}  // namespace game
