#pragma once
// A fixed spawn point: its own position and rotation, whatever is asked.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "game/composition/i_spawn_locator.h"

namespace game {

class PointLocator : public engine::Component, public ISpawnLocator {
 public:
  static void describe(engine::TypeBuilder<PointLocator>& t) { t.field("_color", &PointLocator::_color); }

  std::optional<std::pair<engine::Vector3, engine::Vector3>> GetAvailableSpawnLocation(engine::Vector3, uint32_t,
                                                                                      int) override {
    return std::make_pair(transform().position(), transform().eulerAngles());
  }

  // Only for drawing it in an editor.
  engine::Color _color{1, 1, 1, 1};
};

}  // namespace game
