#pragma once
// A small pressable scene button: on contact with anything it pushes its piece out to
// world z = 1.26 and back (one second each way); contacts during a press are ignored.
//
//   {"type": "MoveButton", "_moveablePiece": {"ref": "Piece"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

class MoveButton : public engine::Component {
 public:
  static constexpr float kPressedZ = 1.26f;
  static constexpr float kPressSeconds = 1.0f;

  static void describe(engine::TypeBuilder<MoveButton>& t);

  void onCollisionEnter(const engine::Collision& collision) override;
  void onDestroy() override { press_.kill(); }

  float _speed = 3;  // not read
  engine::Ref<engine::Transform> _moveablePiece;
  bool _isInProgress = false;

 private:
  engine::Tween press_;
};

}  // namespace game
