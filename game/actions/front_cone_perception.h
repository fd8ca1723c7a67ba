#pragma once
// A fan of ray casts in front of the character: from -angle in steps of
// 2 * angle / 20 while below +angle (twenty rays for 90 degrees), at the fixed height
// 0.5 above the body centre's ground point, along the body's forward direction turned
// about the world up axis, `Distance` long, against the layers of `LayerMask` (the
// layers hit, not left out). Reports the colliders hit, the last found first.
//
// The ray, drawing and result arrays are made once: a query allocates nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/ray.h"
#include "game/actions/i_perception.h"

namespace game {

class IPlayerControl;

class FrontConePerception : public IPerception {
 public:
  static constexpr int kRayCount = 21;

  explicit FrontConePerception(IPlayerControl& playerControl);

  const std::vector<engine::Collider*>* Tick() override;
  void OnDraw(std::vector<RayToDraw>& lines) const override;

  float GetDistance() const { return _distance; }
  void SetDistance(float value) { _distance = value; }
  uint32_t GetLayerMask() const { return _layerMask; }
  void SetLayerMask(uint32_t value) { _layerMask = value; }
  float Getangle() const { return _angle; }
  void Setangle(float value) { _angle = value; }

  // The rays of the last query and their drawing records; RayCount() of them are used.
  const std::array<engine::Ray, kRayCount>& Rays() const { return _rays; }
  const std::array<RayToDraw, kRayCount>& RaysToDraw() const { return _raysToDraw; }
  int RayCount() const { return _rayCount; }

 private:
  IPlayerControl& _playerControl;
  float _distance = 4.0f;
  uint32_t _layerMask = 1u << 30;
  float _angle = 90.0f;
  std::array<engine::Ray, kRayCount> _rays{};
  std::array<RayToDraw, kRayCount> _raysToDraw{};
  int _rayCount = 0;
  std::vector<engine::Collider*> _found;  // the stack of found colliders
};

}  // namespace game
