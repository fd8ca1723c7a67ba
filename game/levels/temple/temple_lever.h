#pragma once
// The temple's lever: the first level's lever (TurnOn, TurnOff, TurnedOn after the
// handle's one-second turn), which in addition turns on whenever any collider enters its
// own trigger volume.
//
//   {"type": "TempleLever", "_leverObject": {"ref": "TempleLever1/Handle"}, "z": 45}
#include "game/levels/level1_lever.h"

namespace game {

class TempleLever : public Level1Lever {
 public:
  void onTriggerEnter(engine::Collider&) override { TurnOn(); }
};

}  // namespace game
