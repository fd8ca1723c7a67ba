#pragma once
// Hat level step: dangle from a rope and catch a falling hat on the head. On start the
// puppet is knocked out for good and its gripping hand ("AttachObject") is dragged to
// the rope's knot over 1 s (user dragging off; the camera on `cameraTarget`). A hand
// joint that attaches is made unbreakable; the first trigger volume the puppet enters
// goes onto its head ("HeadSocket"). The Space key breaks the grip. The step never
// finishes and runs no children, so a level puts it under a root of its own.
#include "game/levels/level_step.h"
#include "game/puppet/attached_hand.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class CameraController;
class DragControl;

class ActorFindHat : public LevelStep {
 public:
  using Factory = engine::Factory<ActorFindHat>;
  static constexpr float kReachSeconds = 1;
  static constexpr float kReleaseBreakForce = 0.001f;

  DragControl* _dragControl = nullptr;
  CameraController* _cameraController = nullptr;
  engine::Ref<engine::SceneObject> inObject;  // not read
  engine::Ref<engine::SceneObject> rope;
  engine::Ref<engine::SceneObject> cameraTarget;

  std::string name() const override { return "ActorFindHat"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorFindHat>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  void OnJointAttached(AttachedHand hand, engine::Rigidbody* body);
  void OnJointBroke(AttachedHand hand, engine::Rigidbody* body);
  bool completed = false;  // never set
  bool _hatCaught = false;
  bool _hooked = false;
};

}  // namespace game
