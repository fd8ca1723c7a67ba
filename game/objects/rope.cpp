/*
 * Tweens a rope's root between two heights, both measured from the position recorded at start.
 */
#include "game/objects/rope.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/tween/tween_helpers.h"

namespace game {

void Rope::onStart() {
  if (engine::Transform* r = root.get()) initialPosition = r->position();
}

void Rope::update() {
  if (engine::inputOf(world()).getKeyDown("A")) Lower();
}

void Rope::Lower() {
  engine::Transform* r = root.get();
  if (!r) return;
  const float low = initialPosition.y - kDrop;
  // The tolerance absorbs small float differences: with a start y of 5, a root at 5.00005 goes
  // straight to 2.
  if (std::fabs(r->position().y - initialPosition.y) < 1e-4f) {
    engine::tween::moveY(*r, low, kSeconds);
    return;
  }
  engine::Sequence back = engine::tween::sequence();
  back.append(engine::tween::moveY(*r, initialPosition.y, kSeconds)).append(engine::tween::moveY(*r, low, kSeconds));
}

}  // namespace game
