/*
 * Gathers two collider lists at creation and switches off collisions for each pair across them.
 */
#include "game/objects/ignore_all_colliders_on_objects.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game {

void IgnoreAllCollidersOnObjects::onCreate() {
  std::vector<engine::Collider*> others;
  for (const auto& ref : otherObjects)
    if (engine::SceneObject* other = ref.get())
      for (engine::Collider* c : other->getComponents<engine::Collider>()) others.push_back(c);

  std::vector<engine::Collider*> own = object().getComponentsInChildren<engine::Collider>(true);
  // Keeps just the first collider found; an empty list stays empty and no pair is made.
  if (!ignoreAllChildColliders && own.size() > 1) own.resize(1);

  for (engine::Collider* other : others)
    for (engine::Collider* mine : own)
      if (other != mine) engine::Physics::ignoreCollision(*other, *mine, true);
}

}  // namespace game
