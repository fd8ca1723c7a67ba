#pragma once
// One segment of a light beam, drawn by the line on its object. Tick casts a ray from the
// segment along its forward axis through every collider (nothing blocks it; the hits come
// in the physics engine's order, and the last one examined ends the line). A hit on an
// object named `beam1` resolves a TempleFinalGem on it and, with a `_bounceBeam`, places
// that segment at the hit point facing along the hit normal and ticks it: the beam goes
// on from the reflector. With `infinit` the line is drawn 100 units long even when the
// ray hits nothing.
//
// The segments form a chain through `_bounceBeam`; a chain that comes back to a segment
// already ticked in this frame's pass is a content fault, logged once, and stops there.
//
//   {"type": "LightBeam", "beam1": "Mirror", "_bounceBeam": {"ref": "BeamB", "component": "LightBeam"},
//    "infinit": false}   beside a LineRenderer
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"

namespace game {

class LightBeam : public engine::Component {
 public:
  static constexpr float kInfiniteLength = 100;
  static constexpr int kMaxSegments = 32;

  engine::Ref<engine::LineRenderer> _lineRenderer;
  std::string beam1;
  std::string _noReflection;  // not read
  engine::Ref<LightBeam> _bounceBeam;
  bool infinit = false;

  void onCreate() override;
  void Tick();

  static void describe(engine::TypeBuilder<LightBeam>& t) {
    t.field("beam1", &LightBeam::beam1);
    t.field("_noReflection", &LightBeam::_noReflection);
    t.field("_bounceBeam", &LightBeam::_bounceBeam);
    t.field("infinit", &LightBeam::infinit);
  }

 private:
  void Tick(int segment);
  void Draw(engine::Vector3 from, engine::Vector3 to);
  bool loopReported_ = false;
};

}  // namespace game
