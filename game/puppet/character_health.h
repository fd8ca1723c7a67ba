#pragma once
// A small hit counter: hard hits from striking bodies (CollisionDamager) stagger the
// puppet, and the hit that uses up `health` knocks it out without end (until GetUp).
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
struct Collision;
}

namespace game {

class IBodyPhysics;

class CharacterHealth : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<CharacterHealth>& t) { t.field("health", &CharacterHealth::health); }

  void onStart() override;
  bool IsAlive() const { return health > 0; }
  // `velocity` is the hitting body's velocity.
  void Damage(int damage, engine::SceneObject* damager, const engine::Collision& contact, engine::Vector3 velocity);

  int health = 10;
  // The CharacterPhysics on the same object.
  IBodyPhysics* characterPhysics = nullptr;
};

}  // namespace game
