#pragma once
// Pinball step: done at the puppet's first contact with an object tagged "InvisiblePin",
// whose hidden bumper (InvisiblePinController) comes out on that contact.
#include "game/levels/pinball/pinball_step.h"

namespace engine {
struct Collision;
}

namespace game {

class InvisiblePin : public PinballStep {
 public:
  using Factory = engine::Factory<InvisiblePin>;
  static void describe(engine::TypeBuilder<InvisiblePin>& t);

  std::string name() const override { return "InvisiblePin"; }
  TransitionPtr OnStart() override;

 private:
  void OnContact(const engine::Collision& collision);
  bool _hooked = false;
};

}  // namespace game
