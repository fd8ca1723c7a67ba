#pragma once
// The Noir ghost's rise: Teeter() (for the scene's own events; nothing in the game
// calls it) logs "TEETER" and, the first time, lifts the object to height 6 over 3 s
// (exponential ease-in).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class NoirGhostFly : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<NoirGhostFly>& t);

  static constexpr float kHeight = 6.0f;
  static constexpr float kSeconds = 3.0f;

  void Teeter();

  bool teeter = false;  // the rise has started
  engine::Ref<engine::Transform> tr;  // not used
};

}  // namespace game
