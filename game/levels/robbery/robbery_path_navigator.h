#pragma once
// Keeps the guards' navigation mesh current while ragdolls and props move: before the
// first frame it builds the navigation surface on its object; then, whenever the game
// time passes the next rebuild time, it moves that time on by one `_period` and
// rebuilds what changed. The next time starts at 0, so after a late start it rebuilds
// once a frame until it has caught up with the game time.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class NavMeshSurface;
}

namespace game {

class RobberyPathNavigator : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<RobberyPathNavigator>& t);

  void onStart() override;
  void update() override;

  float _period = 1.0f;
  float _nextActionTime = 0.0f;
  int rebuilds = 0;  // rebuilds since the start (tests, debug views)

 private:
  engine::Ref<engine::NavMeshSurface> _navMeshSurface;
};

}  // namespace game
