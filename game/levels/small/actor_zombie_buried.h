#pragma once
// Zombie level step: climb out of the grave by the hand. On start the puppet is knocked
// out for good, its gripping hand ("AttachObject") is dragged by the actor's drag
// control, its colliders stop meeting `_graveGround`'s collider, and it is dressed as
// a zombie (renderers on objects named "human" get `zombieBody`, on "human_head"
// `zombieHead`). Each tick the drag point follows `_handAnchor`, which the scene moves
// up out of the grave; once the puppet enters `_danceArea`'s trigger, the dance area
// and the anchor are switched off and the step is done. On end the drag stops.
#include <memory>

#include "game/levels/questable_step.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

namespace game {

class ActorZombieBuried : public QuestableStep {
 public:
  using Factory = engine::Factory<ActorZombieBuried>;

  engine::Ref<engine::SceneObject> _handAnchor;
  engine::Ref<engine::SceneObject> _graveGround;
  engine::Ref<engine::SceneObject> _danceArea;
  std::shared_ptr<engine::Material> zombieHead;
  std::shared_ptr<engine::Material> zombieBody;

  std::string name() const override { return "ActorZombieBuried"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  bool Completed() const { return completed; }

  static void describe(engine::TypeBuilder<ActorZombieBuried>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  void Dress(IPlayerControl& puppet) const;
  bool completed = false;
  bool _hooked = false;
};

}  // namespace game
