#pragma once
// A launcher: fires its projectile from the owner's aiming solver, along minus the
// solver's up axis, never at the owner's own colliders.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/i_projectile_actor.h"
#include "game/combat/projectile.h"

namespace engine {
class Transform;
}

namespace game {

class SimpleProjectileActor : public engine::Component, public IProjectileActor {
 public:
  static void describe(engine::TypeBuilder<SimpleProjectileActor>& t);

  IPlayerControl* GetOwner() const override { return _owner; }
  void SetOwner(IPlayerControl* owner) override { _owner = owner; }
  // One error line (naming the launcher) when there is no owner with an aiming solver
  // or no projectile template; nothing is fired then.
  void Fire() override;
  void SetFire(bool value) override { firing = value; }
  void AimTo(engine::Vector3 vector, bool value) override {
    aimTo = vector;
    isAimTo = value;
  }

  void onStart() override;
  void update() override;

  bool firing = false;
  bool isAimTo = false;
  engine::Vector3 aimTo{};
  engine::Ref<engine::Transform> spawnLocator;
  IPlayerControl* _owner = nullptr;
  game::projectile projectile;
};

}  // namespace game
