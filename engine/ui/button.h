#pragma once
// A button: a pointer press and release over it (or a scripted press) raises onClick
// while it is interactable, enabled and active.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;

  // Presses the button; false (and nothing happens) when it cannot be pressed now.
  bool press();

  static void describe(TypeBuilder<Button>& t);
};

}  // namespace engine
