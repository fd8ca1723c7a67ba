#pragma once
// A melee attack's shape: a wedge (a vertical slice of a cylinder) of radius `r`, height
// `height` and opening `angle` degrees, built as the visible mesh and the trigger's
// convex collider, and turned so that it is centred on the attack's forward direction.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

class HitBox : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HitBox>& t);

  void onCreate() override;
  // 2 × step + 2 vertices and 4 × step triangles.
  void BuildHitBox(float radius, float angle, float height);

  float angle = 90;
  int step = 10;
  float r = 1;
  float height = 1;
  std::shared_ptr<engine::Mesh> modelMesh;
  engine::Ref<engine::MeshRenderer> meshFilter;
  engine::Ref<engine::MeshCollider> _meshCollider;
};

}  // namespace game
