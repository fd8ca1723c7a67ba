#pragma once
// A guard's vision cone: a fan of `rayCount` rays over `viewAngle` degrees about the
// object's forward, from its position, each cut at the first obstacle on
// `obstacleLayers` (triggers never block) and at most `range` long. Tick() casts the
// fan and reports every collider on `searchLayers` (triggers included) that a cut ray
// passes through, each once, in ray order. The cone's mesh (a fan of the cut rays, in
// the cone's own space, drawn by the MeshRenderer on the same object in its
// translucent colour) is reshaped whenever a cut changes, so the player sees where the
// guard looks and what hides them.
//
//   {"type": "VisionCone", "viewAngle": 60, "range": 6, "rayCount": 30,
//    "obstacleLayers": 513, "searchLayers": 256}
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Mesh;
}  // namespace engine

namespace game {

class VisionCone : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<VisionCone>& t);

  void onCreate() override;
  const std::vector<engine::Collider*>& Tick();

  // The length each ray had in the last pass (cut at obstacles), in ray order.
  const std::vector<float>& RayLengths() const { return _lengths; }
  // The direction of ray i (world space) for the current placement.
  engine::Vector3 RayDirection(int i) const;

  float viewAngle = 60;
  float range = 6;
  int rayCount = 30;
  uint32_t obstacleLayers = 1;
  uint32_t searchLayers = 1u << 8;

 private:
  void Reshape();
  std::vector<engine::Collider*> _seen;
  std::vector<float> _lengths;
  std::shared_ptr<engine::Mesh> _mesh;
};

}  // namespace game
