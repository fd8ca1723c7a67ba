/*
 * Traces a beam through a chain of segments by recursion. The public Tick starts at index 0; each
 * segment clears its line and its successor, casts its ray, redraws the line for each hit examined
 * and, on a hit named beam1, places the successor and ticks it with the next index.
 */
#include "game/levels/temple/light_beam.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/levels/temple/temple_final_gem.h"

namespace game {

void LightBeam::onCreate() {
  _lineRenderer = object().getComponent<engine::LineRenderer>();
  if (!_lineRenderer) engine::Log::error("LightBeam: {0} has no LineRenderer; its beam is not drawn", object().name());
}

void LightBeam::Tick() { Tick(0); }

void LightBeam::Draw(engine::Vector3 from, engine::Vector3 to) {
  engine::LineRenderer* line = _lineRenderer.get();
  if (!line) return;
  line->setEnabled(true);
  line->useWorldSpace = true;
  line->setPositionCount(2);
  line->setPosition(0, from);
  line->setPosition(1, to);
}

void LightBeam::Tick(int segment) {
  // Indexes 0 to 31 run and 32 stops, which bounds the recursion when the chain is closed.
  // loopReported_ stays set, so a component logs this once.
  if (segment >= kMaxSegments) {
    if (!loopReported_)
      engine::Log::error("LightBeam: the beam through {0} loops back on itself (_bounceBeam); it stops here", object().name());
    loopReported_ = true;
    return;
  }
  // Switching the line and the next segment off first removes last frame's beam when nothing is
  // hit now.
  if (_lineRenderer) _lineRenderer->setEnabled(false);
  LightBeam* bounce = _bounceBeam.get();
  if (bounce) bounce->object().setActive(false);
  const engine::Vector3 origin = transform().position();
  const engine::Vector3 direction = transform().forward();
  // Drawn before the hits are examined, so a hit replaces this end point.
  if (infinit) Draw(origin, origin + direction * kInfiniteLength);
  const std::vector<engine::RaycastHit> hits =
      engine::Physics::raycastAll(world(), origin, direction, engine::kInfinity, engine::Physics::kAllLayers,
                                  engine::QueryTriggerInteraction::Collide);
  for (const engine::RaycastHit& hit : hits) {
    Draw(origin, hit.point);
    engine::Collider* collider = hit.collider.get();
    if (!collider || collider->object().name() != beam1) continue;
    if (auto* gem = collider->object().getComponent<TempleFinalGem>()) gem->Resolve();
    if (!bounce) break;
    bounce->object().setActive(true);
    // Position and direction must be set before the Tick below, which reads them as its ray's
    // origin and forward axis.
    bounce->transform().setPosition(hit.point);
    bounce->transform().setForward(hit.normal);
    bounce->Tick(segment + 1);
  }
}

}  // namespace game
