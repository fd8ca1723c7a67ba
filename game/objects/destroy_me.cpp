/*
 * Hands its object to the pool's Despawn after `deathtimer` seconds of activity, resetting itself
 * on enable and disable so that the object can be used again.
 */
#include "game/objects/destroy_me.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/pools/mega_pool.h"

namespace game {

void DestroyMe::describe(engine::TypeBuilder<DestroyMe>& t) {
  t.field("deathtimer", &DestroyMe::deathtimer);
  t.field("restoreScale", &DestroyMe::restoreScale);
}

void DestroyMe::onEnable() {
  timer = 0;
  // Taken at each enable, so `restoreScale` undoes only scaling done since then.
  initialScale = transform().localScale();
}

void DestroyMe::onDisable() {
  timer = 0;
  if (restoreScale) transform().setLocalScale(initialScale);
}

void DestroyMe::update() {
  timer += world().time().deltaTime();
  if (timer >= deathtimer) MegaPool::Despawn(&object());
}

}  // namespace game
