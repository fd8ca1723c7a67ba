#pragma once
// Fish level step: walk up to the fish's bucket and get slapped. On the puppet entering
// the trigger volume of `fishBucket` it is knocked out for 0.5 s and its chest
// ("Spine2") gets an explosion of 200 from the world point (0, 5, 0) (radius 3, upward
// modifier 3: a chest further than 3 from that point is not pushed); 3 s later the step
// is done. The explosion is an impulse: as a force for one 0.01 s physics step it would
// move the chest less than the puppet's own stagger does.
#include "game/levels/questable_step.h"

namespace engine {
class Collider;
}

namespace game {

class ActorFishHit : public QuestableStep {
 public:
  using Factory = engine::Factory<ActorFishHit>;
  static constexpr float kKnockOut = 0.5f;
  static constexpr float kDoneAfter = 3;

  engine::Ref<engine::SceneObject> fishBucket;

  std::string name() const override { return "ActorFishHit"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  bool Completed() const { return completed; }

  static void describe(engine::TypeBuilder<ActorFishHit>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool completed = false;
  float t = 0;
  bool _hooked = false;
};

}  // namespace game
