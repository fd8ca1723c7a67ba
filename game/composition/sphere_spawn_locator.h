#pragma once
// A spawn point drawn as a sphere: its own position and rotation, whatever is asked.
#include "engine/core/component.h"
#include "game/composition/i_spawn_locator.h"

namespace game {

class SphereLocator : public engine::Component, public ISpawnLocator {
 public:
  static void describe(engine::TypeBuilder<SphereLocator>&) {}

  std::optional<std::pair<engine::Vector3, engine::Vector3>> GetAvailableSpawnLocation(engine::Vector3, uint32_t,
                                                                                      int) override {
    return std::make_pair(transform().position(), transform().eulerAngles());
  }
};

}  // namespace game
