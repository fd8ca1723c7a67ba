#pragma once
// A highlight band that sweeps across a material: each frame while enabled it moves the
// material's "_ShineLocation" from the sweep's start to its end at `shineSpeed` per
// second of real time, starting a new sweep every `shineFrequency` seconds. The sweep
// runs from -w/2 to w/2 + 1 ("_ShineWidth" w) or over `cunstomRangeOfShine`.
//
//   {"type": "ShineMaterialControl", "shineMaterial": "Materials/Shine.json", "shineSpeed": 1,
//    "shineFrequency": 2, "playOnAwake": true}
#include <memory>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/render/material.h"

namespace game {

class ShineMaterialControl : public engine::Component {
 public:
  std::shared_ptr<engine::Material> shineMaterial;
  float shineSpeed = 1;
  float shineFrequency = 2;
  bool playOnAwake = true;
  bool useCustomRange = false;
  engine::Vector2 cunstomRangeOfShine{0, 1};

  bool ShineEnabled() const { return _shineEnabled; }
  const std::shared_ptr<engine::Material>& ShineMaterial() const { return shineMaterial; }
  void EnableShine() { _shineEnabled = true; }
  void DisableShine() { _shineEnabled = false; }
  void RestartShine() {
    _interval = 0;
    _t = 0;
  }
  void ResetMaterial();

  void onCreate() override;
  void update() override;

  static void describe(engine::TypeBuilder<ShineMaterialControl>& t);

 private:
  float _interval = 0;
  float _t = 0;
  bool _shineEnabled = false;
  float _initPosition = 0;
  float _targetPosition = 1;
};

}  // namespace game
