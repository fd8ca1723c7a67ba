#pragma once
// On a striking body (a body part or a prop): a hard contact with another character's
// body hurts that character's CharacterHealth (stagger, or a knock-out when health
// runs out). Repeats within 0.3 seconds do nothing.
#include <limits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace game {

class CharacterHealth;

class CollisionDamager : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<CollisionDamager>& t) {
    t.field("minimumSpeed", &CollisionDamager::minimumSpeed);
    t.field("dealsDamage", &CollisionDamager::dealsDamage);
    t.field("ignoreTag", &CollisionDamager::ignoreTag);
  }

  void onCreate() override;
  void fixedUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  float minimumSpeed = 3;
  int dealsDamage = 1;
  std::string ignoreTag = "DontAttachTo";
  // The own body's velocity at the last physics step (before the contact's step).
  engine::Vector3 currentVelocity{};
  engine::Ref<engine::Rigidbody> _rigidbody;
  // Game time of the last hit dealt; the first hit is never held back.
  double lastDamagedTime = -std::numeric_limits<double>::infinity();
  engine::Ref<CharacterHealth> _thisHealth;
};

}  // namespace game
