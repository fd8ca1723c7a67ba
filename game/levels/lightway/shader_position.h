#pragma once
// Each frame writes the positions of three placements into "_Position1" to
// "_Position3" of one material (as 4-vectors), as the light path's controller does for
// its own materials.
//
//   {"type": "ShaderPosition", "position1": {"ref": "A"}, "position2": {"ref": "B"},
//    "position3": {"ref": "C"}, "_material": "Materials/LightPath.json"}
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace engine {
class Transform;
}

namespace game {

class ShaderPosition : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<ShaderPosition>& t);
  void update() override;

  engine::Ref<engine::Transform> position1;
  engine::Ref<engine::Transform> position2;
  engine::Ref<engine::Transform> position3;
  std::shared_ptr<engine::Material> _material;
};

}  // namespace game
