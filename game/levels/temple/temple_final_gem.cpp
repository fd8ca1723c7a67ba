/*
 * Each Resolve call raises the event first, then sets the body and the laser if they are assigned.
 */
#include "game/levels/temple/temple_final_gem.h"

namespace game {

void TempleFinalGem::Resolve() {
  FinalGemResolved.raise();
  if (BodyRigidBody) BodyRigidBody->setIsKinematic(true);
  if (_finalLaser) _finalLaser->setActive(true);
}

}  // namespace game
