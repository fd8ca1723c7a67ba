#pragma once
// Marks a named point of a character (a socket, an aiming or HUD point). The fields
// only govern how an editor draws it.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace game {

class SimpleLocator : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<SimpleLocator>& t) {
    t.field("showName", &SimpleLocator::showName);
    t.field("showLocator", &SimpleLocator::showLocator);
    t.field("locatorColor", &SimpleLocator::locatorColor);
  }

  bool showName = false;
  bool showLocator = false;
  engine::Color locatorColor{1, 1, 1, 1};
};

}  // namespace game
