#pragma once
// Every collider, on any layer except those of `layerMask`, inside a box in front of
// the character: half extents `halfExtHitBox`, rotated like the character root,
// centred one unit above the root and `halfExtHitBox.z` along the view direction.
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "game/actions/i_perception.h"

namespace game {

class IPlayerControl;

class ObjectsInFrontPerception : public IPerception {
 public:
  explicit ObjectsInFrontPerception(IPlayerControl& playerControl) : _playerControl(playerControl) {}

  const std::vector<engine::Collider*>* Tick() override;
  void OnDraw(std::vector<RayToDraw>& lines) const override;

  engine::Vector3 halfExtHitBox{1.0f, 0.2f, 1.5f};
  uint32_t layerMask = 1u << 30;  // the layers left out
  engine::Vector3 boxPosition;    // the centre of the last query's box

 private:
  IPlayerControl& _playerControl;
  std::vector<engine::Collider*> _found;
};

}  // namespace game
