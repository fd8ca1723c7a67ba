/*
 * Measures the world box of the object's mesh, stores its outline, then draws random ground points
 * until one is free or the retries run out. The box is measured afresh on each call, so it follows
 * an object that has moved.
 */
#include "game/composition/area_spawn_locator.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace game {

std::optional<std::pair<engine::Vector3, engine::Vector3>> AreaLocator::GetAvailableSpawnLocation(
    engine::Vector3 halfExtension, uint32_t layerMask, int iterationsLimit) {
  auto* renderer = object().getComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->mesh()) {
    engine::Log::error("AreaLocator on {0} needs a mesh", object().name());
    return std::nullopt;
  }
  // Starting from the object's own position keeps that point inside the box even when the mesh
  // lies wholly to one side of it.
  engine::Vector3 lo = transform().position();
  engine::Vector3 hi = lo;
  for (const engine::Vector3& local : renderer->mesh()->vertices()) {
    // Each vertex is transformed before comparing, so a rotated mesh still gets a correct
    // axis-aligned box.
    const engine::Vector3 p = transform().transformPoint(local);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  vertices = {{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z},
              {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
  // Pairs of corner indexes: the top ring, the four uprights (0-4, 1-5, 2-6, 3-7), then the bottom
  // ring.
  indexes = {0, 1, 1, 2, 2, 3, 3, 0, 0, 4, 1, 5, 2, 6, 3, 7, 4, 5, 5, 6, 6, 7, 7, 4};

  engine::World& w = world();
  auto pick = [&] { return engine::Vector3{w.random().range(lo.x, hi.x), 0, w.random().range(lo.z, hi.z)}; };
  auto blocked = [&](engine::Vector3 at, engine::QueryTriggerInteraction triggers) {
    return !engine::Physics::overlapBox(w, at, halfExtension, engine::Quaternion::identity(), layerMask, triggers).empty();
  };

  engine::Vector3 point = pick();
  bool isBlocked = blocked(point, engine::QueryTriggerInteraction::Ignore);
  int retries = 0;
  while (isBlocked) {
    point = pick();
    isBlocked = blocked(point, engine::QueryTriggerInteraction::UseGlobal);
    ++retries;
    // A negative limit behaves as 0 instead of retrying for ever.
    if (retries >= iterationsLimit + 1) return std::nullopt;
  }
  return std::make_pair(point, engine::Vector3{});
}

}  // namespace game
