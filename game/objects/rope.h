#pragma once
// A rope that the A key lowers: from its start height the root goes 3 lower over 2 s;
// from anywhere else it first goes back to the start height over 2 s and then 3 lower
// again over 2 s.
//
//   {"type": "Rope", "root": {"ref": "Rope/Root"}, "knot": {"ref": "Rope/Knot"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

class Rope : public engine::Component {
 public:
  static constexpr float kDrop = 3;
  static constexpr float kSeconds = 2;

  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Transform> knot;
  engine::Vector3 initialPosition{};

  void onStart() override;
  void update() override;
  void Lower();

  static void describe(engine::TypeBuilder<Rope>& t) {
    t.field("root", &Rope::root);
    t.field("knot", &Rope::knot);
  }
};

}  // namespace game
