/*
 * Moves its object with the torch in x and y, at the offset and z taken in onStart.
 */
#include "game/levels/temple/temple_fow_unit.h"

#include "engine/core/transform.h"

namespace game {

void TempleFowUnit::onStart() {
  const engine::Vector3 own = transform().position();
  if (torchlight) delta = own - torchlight->transform().position();
  zPos = own.z;
}

void TempleFowUnit::update() {
  if (!torchlight) return;
  followpos = torchlight->transform().position() + delta;
  // With delta (1, 2, 1) and zPos 1, a torch at (10, 1, 7) gives (11, 3, 1).
  transform().setPosition({followpos.x, followpos.y, zPos});
}

}  // namespace game
