/*
 * Switches the pop-up's whole scene object, not just this component.
 */
#include "game/ui/pop_up_control.h"

#include "engine/core/scene_object.h"

namespace game {

void PopUpControl::SetActive(bool active) { object().setActive(active); }

}  // namespace game
