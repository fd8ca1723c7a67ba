/*
 * Runs the vault's explosion as a small timeline driven by `t`, which stands still until both
 * spots are ready.
 */
#include "game/levels/robbery/robbery_vault.h"

#include "engine/core/world.h"
#include "game/composition/players_manager.h"
#include "game/levels/robbery/tnt_spot.h"

namespace game {

void RobberyVault::describe(engine::TypeBuilder<RobberyVault>& t) {
  t.field("_tntSpot1", &RobberyVault::_tntSpot1);
  t.field("_tntSpot2", &RobberyVault::_tntSpot2);
  t.field("_explosion1", &RobberyVault::_explosion1);
  t.field("_explosion2", &RobberyVault::_explosion2);
  t.field("vaultDoor", &RobberyVault::vaultDoor);
  t.inject("_playersManager", &RobberyVault::_playersManager, /*optional*/ true);
}

namespace {
void Blast(TNTSpot* spot, engine::SceneObject* explosion) {
  if (spot) spot->object().setActive(false);
  if (explosion) explosion->setActive(true);
}
}  // namespace

void RobberyVault::update() {
  TNTSpot* first = _tntSpot1.get();
  TNTSpot* second = _tntSpot2.get();
  if (!first || !second || !first->ready || !second->ready) return;
  // The blasts test the time before this frame is added, the door the time after, and all tests
  // are strict. With frames of 0.5 s, the first blast comes in the fourth update, the second blast
  // and the door in the fifth. Later frames repeat the same switches with no further change.
  if (t > kFirstBlast) Blast(first, _explosion1.get());
  if (t > kSecondBlast) Blast(second, _explosion2.get());
  t += world().time().deltaTime();
  if (t > kDoorGone)
    if (engine::SceneObject* door = vaultDoor.get()) door->setActive(false);
}

}  // namespace game
