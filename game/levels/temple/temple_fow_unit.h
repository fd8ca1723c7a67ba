#pragma once
// Keeps its object over the torch: before the first frame it remembers its offset from
// the torch (`delta`) and its own z (`zPos`); each frame it moves to the torch's position
// plus that offset in x and y, at the remembered z. A FowUnit on the same object thus
// clears the fog around the torch wherever it is carried along the level.
//
//   {"type": "TempleFowUnit", "torchlight": {"ref": "Torch"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace game {

class TempleFowUnit : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> torchlight;
  engine::Vector3 delta{};
  float zPos = 0;
  engine::Vector3 followpos{};

  void onStart() override;
  void update() override;

  static void describe(engine::TypeBuilder<TempleFowUnit>& t) { t.field("torchlight", &TempleFowUnit::torchlight); }
};

}  // namespace game
