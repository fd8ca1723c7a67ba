#pragma once
// Every collider within 5 units of the character root, on any layer except those of
// `layerMask`.
#include <cstdint>
#include <vector>

#include "game/actions/i_perception.h"

namespace game {

class IPlayerControl;

class ObjectsAroundPerception : public IPerception {
 public:
  static constexpr float kRadius = 5.0f;

  explicit ObjectsAroundPerception(IPlayerControl& playerControl) : _playerControl(playerControl) {}

  const std::vector<engine::Collider*>* Tick() override;
  void OnDraw(std::vector<RayToDraw>& lines) const override;

  uint32_t layerMask = 1u << 30;  // the layers left out

 private:
  IPlayerControl& _playerControl;
  std::vector<engine::Collider*> _found;
};

}  // namespace game
