/*
 * Connects an item's OnLoadUp event to the completion of a step.
 */
#include "game/levels/temple/carried_item_step.h"

#include "game/objects/carriable.h"

namespace game {

Carriable& CarriedItemStep::WatchTaken(const engine::Ref<engine::SceneObject>& item, const char* field) {
  auto& carriable = RequireComponent<Carriable>(item, field);
  // Only the first start subscribes, but callers get the Carriable back every time.
  if (Begin()) CompleteOn(&carriable, carriable.OnLoadUp);
  return carriable;
}

}  // namespace game
