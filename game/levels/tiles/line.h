#pragma once
// A row of tiles of the line-based floor that blinks as one: red and black in turn, a
// random 3 to 7 times. A line that may vanish and is the floor's one destroyed line
// speeds up as it blinks and is switched off for good at the end; every other line
// blinks at a constant pace and stays.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class Line : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Line>& t);

  static constexpr float kReduceStep = 0.225f;
  static constexpr int kMinBlinks = 3;
  static constexpr int kMaxBlinks = 7;

  void onStart() override;

  engine::Routine BlinkRoutine();
  void ReduceTime();
  // The world position of a random entry of `holdPositions` (the line's own position
  // when it has none).
  engine::Vector3 GetHoldPosition();

  bool isExecuteNow = false;
  bool isNeedDestroy = false;
  std::vector<engine::Ref<engine::SceneObject>> tiles;
  std::vector<engine::Ref<engine::Transform>> holdPositions;
  engine::Vector3 position{};
  float destroyTime = 1;

 private:
  void SetColor(engine::Color color);
};

}  // namespace game
