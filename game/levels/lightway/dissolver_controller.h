#pragma once
// Drives the light path's look: the path shader shows the path within "_Radius" of the
// points "_Position1" to "_Position3". A looping 12 s cycle tweens the radius:
//
//   unroll    to 50 over 1 s        (OnEndsUnroll at its end)
//   shown     2 s
//   roll back to 1 over 1 s         (OnEndsRollBack)
//   blink     to 3 over 2 s, 4 times back and forth, 8 s   (OnEndsBlinking)
//
// Every update of a stage writes the radius into the first and second materials. A
// stage's start event (OnStartUnroll, OnStartRollBack, OnStartBlinking) is raised when
// the looping sequence rewinds it for a new cycle: all three together at each cycle
// boundary from the second cycle on, none in the first. Each frame the positions of
// the three placements go into the first and second materials.
//
//   {"type": "DissolverController", "firstPosition": {"ref": "PathStart"}, "secondPosition": {"ref": "Gem"},
//    "thirdPosition": {"ref": "PathStart"}, "firstMaterial": "Materials/LightPath.json",
//    "secondMaterial": "Materials/LightPathEdge.json"}
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class DissolverController : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<DissolverController>& t);

  static constexpr float kShownRadius = 50;
  static constexpr float kRolledBackRadius = 1;
  static constexpr float kBlinkRadius = 3;
  static constexpr float kUnrollSeconds = 1;
  static constexpr float kShownSeconds = 2;
  static constexpr float kRollBackSeconds = 1;
  static constexpr float kBlinkSeconds = 2;
  static constexpr int kBlinkLoops = 4;
  static constexpr float kCycleSeconds = kUnrollSeconds + kShownSeconds + kRollBackSeconds + kBlinkSeconds * kBlinkLoops;

  void onStart() override;
  void update() override;
  void onDestroy() override;

  engine::Ref<engine::Transform> firstPosition;
  engine::Ref<engine::Transform> secondPosition;
  engine::Ref<engine::Transform> thirdPosition;
  std::shared_ptr<engine::Material> firstMaterial;
  std::shared_ptr<engine::Material> secondMaterial;
  std::shared_ptr<engine::Material> thirdMaterial;
  std::vector<engine::Ref<engine::Renderer>> _tiles;

  engine::Event<> OnStartBlinking;
  engine::Event<> OnEndsBlinking;
  engine::Event<> OnStartUnroll;
  engine::Event<> OnEndsUnroll;
  engine::Event<> OnStartRollBack;
  engine::Event<> OnEndsRollBack;

  float radius = 3;

 private:
  void WriteRadius();
  engine::Tween _blink;
  engine::Tween _unroll;
  engine::Tween _rollBack;
  engine::Sequence _sequence;
};

}  // namespace game
