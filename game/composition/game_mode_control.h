#pragma once
// A level marker with an empty per-frame step; level content places it.
#include "engine/core/component.h"

namespace game {

class GameModeControl : public engine::Component {
 public:
  void update() override {}
};

}  // namespace game
