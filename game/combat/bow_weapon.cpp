/*
 * Passes owner, aim and fire calls on to the projectile launcher on the same object and keeps a
 * list of observers to notify. Launcher() finds the launcher and stores it, first from onStart;
 * update then copies the Space key into its fire flag. Without a launcher these calls do nothing.
 */
#include "game/combat/bow_weapon.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/i_projectile_actor.h"
#include "game/combat/i_weapon_observer.h"

namespace game {

namespace {
engine::Routine OneFrame() { co_await engine::nextFrame(); }
}  // namespace

void BowWeapon::describe(engine::TypeBuilder<BowWeapon>& t) {
  t.field("fireTime", &BowWeapon::fireTime);
  t.field("loadingTime", &BowWeapon::loadingTime);
  t.field("equippTime", &BowWeapon::equippTime);
}

IProjectileActor* BowWeapon::Launcher() {
  if (!projectileActor) projectileActor = object().getComponent<IProjectileActor>();
  // The lookup is repeated while it finds nothing, but reported_ keeps the log to one line.
  if (!projectileActor && !reported_) {
    reported_ = true;
    engine::Log::error("BowWeapon: {0} has no projectile launcher (IProjectileActor); it cannot fire", object().name());
  }
  return projectileActor;
}

void BowWeapon::onStart() {
  if (IProjectileActor* launcher = Launcher()) launcher->SetOwner(_owner);
}

void BowWeapon::SetOwner(IPlayerControl* owner) {
  _owner = owner;
  // Neither stores the launcher nor logs, so an owner can be set before onStart, which passes
  // _owner on again.
  if (IProjectileActor* launcher = object().getComponent<IProjectileActor>()) launcher->SetOwner(owner);
}

void BowWeapon::Fire() {
  if (IProjectileActor* launcher = Launcher()) launcher->Fire();
}

void BowWeapon::SetFire(bool value) {
  if (IProjectileActor* launcher = Launcher()) launcher->SetFire(value);
}

void BowWeapon::AimTo(engine::Vector3 point, bool value) {
  if (IProjectileActor* launcher = projectileActor ? projectileActor : object().getComponent<IProjectileActor>())
    launcher->AimTo(point, value);
}

void BowWeapon::update() {
  if (projectileActor) projectileActor->SetFire(engine::inputOf(world()).getKey("Space"));
}

void BowWeapon::Reload() { loadingCoroutine = startRoutine(OneFrame()); }

void BowWeapon::AddForce(engine::Vector3 direction, float force) {
  // Normalizing lets `force` alone set the strength: direction (0, 0, 5) with force 3 gives (0, 0,
  // 3).
  if (engine::Rigidbody* body = object().getComponent<engine::Rigidbody>())
    body->addForce(direction.normalized() * force, engine::ForceMode::Impulse);
}

void BowWeapon::AddObserver(IWeaponObserver& observer) { observers.push_back(&observer); }

void BowWeapon::RemoveObserver(IWeaponObserver& observer) { std::erase(observers, &observer); }

void BowWeapon::NotifyObserver(const WeaponStateInfo& info) {
  // Looping over a copy lets an observer add or remove itself inside OnNotify; one removed midway
  // still hears this notification.
  const std::vector<IWeaponObserver*> now = observers;
  for (IWeaponObserver* o : now) o->OnNotify(info);
}

}  // namespace game
