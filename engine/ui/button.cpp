/*
 * Raises the click event if the button can be pressed, and describes its field.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.raise();
  return true;
}

void Button::describe(TypeBuilder<Button>& t) { t.field("interactable", &Button::interactable); }

}  // namespace engine
