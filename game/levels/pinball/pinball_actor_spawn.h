#pragma once
// Pinball step: the puppet becomes the ball. On start it goes limp (a knock-out that
// does not lengthen a running one) and cannot be dragged; the step is done at its first
// contact with an object tagged "TopPin".
#include "game/levels/pinball/pinball_step.h"

namespace engine {
struct Collision;
}

namespace game {

class DragControl;

class PinballActorSpawn : public PinballStep {
 public:
  using Factory = engine::Factory<PinballActorSpawn>;
  static void describe(engine::TypeBuilder<PinballActorSpawn>& t);

  std::string name() const override { return "PinballActorSpawn"; }
  TransitionPtr OnStart() override;

  DragControl* _dragControl = nullptr;

 private:
  void OnContact(const engine::Collision& collision);
  bool _hooked = false;
};

}  // namespace game
