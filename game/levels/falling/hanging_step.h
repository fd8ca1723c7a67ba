#pragma once
// What the falling levels' steps share: the puppet hangs by its gripping hand
// ("AttachObject") from a rope's knot above a hole, and a throw of the hidden lever
// (Leveler) while no drag of the puppet runs lets it go.
//
// Hanging: Hang() puts the body centre at `spawnPoint` (maintain-height on, the ragdoll
// off and on again), shifted so that the gripping hand touches the knot; Grip() makes the hand joints unbreakable, drags the gripping hand
// and snaps it to `rope.knot` (10, 2). Letting go (LetGo, each tick once `completed`):
// the grip breaks at once; a puppet on the ground for more than 1 s gets up, one that
// has been falling for more than the step's limit at a vertical speed below -1 is
// knocked out for good.
//
// The lever handler sets `completed` (and switches maintain-height off) only when the
// actor's drag control rests (dragMode None); the hole handler answers trigger volumes
// on the "Hole" layer while the step runs, once per frame however many body parts enter.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/input/drag_control.h"
#include "game/levels/questable_step.h"

namespace engine {
class Collider;
}

namespace game {

class Leveler;

class HangingStep : public QuestableStep {
 public:
  // The snap of the hand to the knot (the drag control's speed and time limit).
  static constexpr float kSnapSpeed = 10;
  static constexpr float kSnapSeconds = 2;
  static constexpr float kGetUpAfter = 1;
  static constexpr float kReleaseBreakForce = 0.001f;

  DragControl* _dragControl = nullptr;
  engine::Ref<engine::SceneObject> spawnPoint;
  engine::Ref<engine::SceneObject> rope;
  engine::Ref<engine::SceneObject> leveler;
  Leveler* _leveler = nullptr;
  bool falling = false;
  bool completed = false;

  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  template <typename Self>
  static void describeHanging(engine::TypeBuilder<Self>& t, bool withSpawnPoint) {
    using SceneRef = engine::Ref<engine::SceneObject> Self::*;
    t.inject("_dragControl", static_cast<DragControl* Self::*>(&HangingStep::_dragControl));
    if (withSpawnPoint) Exposed::Field(t, "spawnPoint", static_cast<SceneRef>(&HangingStep::spawnPoint));
    Exposed::Field(t, "rope", static_cast<SceneRef>(&HangingStep::rope));
    Exposed::Field(t, "leveler", static_cast<SceneRef>(&HangingStep::leveler));
    DescribeQuest(t);
  }

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
  // Subscribes the lever and hole handlers (once) and starts watching the hole.
  void Hook();
  void Hang();
  void Grip();
  void LetGo(float fallingLimit);
  // Raises the node's end hooks without ending the step: the objective is met.
  void RaiseEndHooks();
  // The hole handler of each step.
  virtual void OnHole() = 0;
  bool OnGroundFor(float seconds) const;
  engine::Transform* Knot() const;
  bool _withSpawnPoint = true;
  bool _watchHole = false;

 private:
  void OnLeverChanged();
  void OnTrigger(engine::Collider& trigger);
  bool _hooked = false;
  uint64_t _holeFrame = ~uint64_t{0};
};

}  // namespace game
