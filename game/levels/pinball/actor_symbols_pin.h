#pragma once
// Pinball step: pick up three symbols (any three pick-ups). The count is kept when the
// step starts again.
#include <vector>

#include "game/levels/pinball/pinball_step.h"

namespace game {

struct PickedData;

class ActorSymbolsPin : public PinballStep {
 public:
  using Factory = engine::Factory<ActorSymbolsPin>;
  static void describe(engine::TypeBuilder<ActorSymbolsPin>& t);

  static constexpr int kSymbols = 3;

  std::string name() const override { return "ActorSymbolsPin"; }
  TransitionPtr OnStart() override;

  std::vector<engine::Ref<engine::SceneObject>> _symbols;  // not used
  int _counter = 0;

 private:
  void OnPicked(const PickedData& picked);
  bool _hooked = false;
};

}  // namespace game
