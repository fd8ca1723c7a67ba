#include "game/puppet/character_health.h"

#include <limits>

#include "engine/core/scene_object.h"
#include "game/puppet/i_body_physics.h"

namespace game {

void CharacterHealth::onStart() { characterPhysics = object().getComponent<IBodyPhysics>(); }

void CharacterHealth::Damage(int damage, engine::SceneObject*, const engine::Collision&, engine::Vector3 velocity) {
  // A hit that lands before the first frame still finds the body physics.
  if (!characterPhysics) characterPhysics = object().getComponent<IBodyPhysics>();
  health -= damage;
  if (!characterPhysics) return;
  if (health <= 0) {
    if (!characterPhysics->IsKnockedOut()) characterPhysics->KnockOut(std::numeric_limits<float>::infinity());
    return;
  }
  characterPhysics->Stagger(2);
  characterPhysics->AddForceToSpine(velocity * 0.1f);
}

}  // namespace game
