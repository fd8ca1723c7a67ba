#pragma once
// Every collider on the layers of `layerMask` (layer 13: things the hands can hold or
// use) within `radius` of the character's body centre.
#include <cstdint>
#include <vector>

#include "game/actions/i_perception.h"

namespace game {

class IPlayerControl;

class InteractionsAroundPerception : public IPerception {
 public:
  explicit InteractionsAroundPerception(IPlayerControl& playerControl) : _playerControl(playerControl) {}

  const std::vector<engine::Collider*>* Tick() override;
  void OnDraw(std::vector<RayToDraw>& lines) const override;

  float radius = 1.5f;
  uint32_t layerMask = 8192;  // the layers searched

 private:
  IPlayerControl& _playerControl;
  std::vector<engine::Collider*> _found;
};

}  // namespace game
