#pragma once
// A melee strike: a short-lived trigger wedge (HitBox, on a child) that damages the
// characters whose parts enter it (source Weapon) and pushes their ragdolls.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/base_projectile.h"
#include "game/puppet/ragdoll_impulse_data.h"

namespace engine {
class World;
}

namespace game {

class DestroyMe;
class HitBox;
class IPlayerControl;

class MeleeAttack : public BaseProjectile {
 public:
  static void describe(engine::TypeBuilder<MeleeAttack>& t);

  // Spawns the template "Resources/MeleeAttack.json" through the global pool at
  // `position`, facing `direction`, with a wedge of `radius`, `angle`, `height`; it
  // lives `lifetime` seconds and never touches its owner.
  static MeleeAttack& Spawn(IPlayerControl& owner, bool setParent, engine::Vector3 position, engine::Vector3 direction,
                            float radius, float angle, float height, float damage, float lifetime,
                            std::optional<RagdollImpulseData> impulseData);

  void onCreate() override;
  void onEnable() override { hit_.clear(); }
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision&) override {}

  std::optional<RagdollImpulseData> impulseData;
  engine::Ref<HitBox> _hitBox;
  float lifeTime = 0.2f;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<DestroyMe> _destroyMe;
  IPlayerControl* Owner = nullptr;

 private:
  static std::shared_ptr<engine::ObjectTemplate> cachedTemplate_;
  std::vector<const void*> hit_;
};

}  // namespace game
