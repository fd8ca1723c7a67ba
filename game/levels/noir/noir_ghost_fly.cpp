/*
 * Starts a one-time rise, with `teeter` as the latch that blocks later calls.
 */
#include "game/levels/noir/noir_ghost_fly.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_helpers.h"

namespace game {

void NoirGhostFly::describe(engine::TypeBuilder<NoirGhostFly>& t) {
  t.field("teeter", &NoirGhostFly::teeter);
  t.field("tr", &NoirGhostFly::tr);
}

void NoirGhostFly::Teeter() {
  engine::Log::info("TEETER");
  // The flag is also a scene field, so a scene that sets it to true prevents the rise.
  if (teeter) return;
  engine::tween::moveY(transform(), kHeight, kSeconds).setEase(engine::Ease::InExpo);
  teeter = true;
}

}  // namespace game
