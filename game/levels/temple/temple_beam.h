#pragma once
// Runs a light beam: each frame it ticks the beam's first segment, which ticks the ones
// it bounces into.
//
//   {"type": "TempleBeam", "_sourceBeam": {"ref": "LaserBeam", "component": "LightBeam"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/levels/temple/light_beam.h"

namespace game {

class TempleBeam : public engine::Component {
 public:
  engine::Ref<LightBeam> _sourceBeam;

  void update() override {
    if (LightBeam* beam = _sourceBeam.get()) beam->Tick();
  }

  static void describe(engine::TypeBuilder<TempleBeam>& t) { t.field("_sourceBeam", &TempleBeam::_sourceBeam); }
};

}  // namespace game
