#pragma once
// What the temple's "take it" steps share: make an item's Carriable carriable (or leave
// that to its own prop) and be complete once the item is taken into a hand.
#include "game/levels/temple/temple_step.h"

namespace game {

class Carriable;

class CarriedItemStep : public TempleStep {
 protected:
  // The Carriable on `item` (checked by CheckReferences), watched from the first start.
  Carriable& WatchTaken(const engine::Ref<engine::SceneObject>& item, const char* field);
};

}  // namespace game
