#pragma once
// A steering strategy for the runner: always straight ahead, (0, 1).
//
//   {"type": "SerferInput"}
#include "engine/core/component.h"
#include "game/input/i_player_input.h"

namespace game {

class SerferInput : public engine::Component, public IPlayerInput {
 public:
  static void describe(engine::TypeBuilder<SerferInput>&) {}

  engine::Vector2 GetDirection(engine::Vector2, engine::Vector2) override { return {0, 1}; }
};

}  // namespace game
