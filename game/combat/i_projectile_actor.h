#pragma once
// A weapon's launcher: spawns and throws its projectiles.
#include "engine/math/math.h"

namespace game {

class IPlayerControl;

class IProjectileActor {
 public:
  virtual ~IProjectileActor() = default;
  virtual IPlayerControl* GetOwner() const = 0;
  virtual void SetOwner(IPlayerControl* owner) = 0;
  virtual void Fire() = 0;
  virtual void SetFire(bool value) = 0;
  virtual void AimTo(engine::Vector3 vector, bool value) = 0;
};

}  // namespace game
