#pragma once
// A tile that crumbles when stepped on: when a character's collider (physics layer 8)
// enters its trigger it turns white and, `_destroyDelay` seconds later, switches itself
// off for good.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class DestroyedTile : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<DestroyedTile>& t);
  static constexpr int kCharacterLayer = 8;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;

  bool Crumbles() const { return static_cast<bool>(_destroyRoutine); }

  float _destroyDelay = 0;
  std::vector<engine::Ref<DestroyedTile>> _neighboringTile;  // not used
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Color _color{1, 1, 1, 1};
  engine::Vector3 tilePosition{};

 private:
  engine::Routine DestroyRoutine();
  engine::RoutineHandle _destroyRoutine;
};

}  // namespace game
