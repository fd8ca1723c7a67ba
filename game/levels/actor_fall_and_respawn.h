#pragma once
// The level's safety net: every physics step the puppet spends inside the `FallTriger`
// volume (a large trigger below the level) puts its body centre at `RespawnPoint`
// (ragdoll off for the move, on again, at rest) and stands it up, so no fall leaves the player
// stuck. It never finishes; put it under a root of its own.
#include "game/levels/level_step.h"

namespace game {

class ActorFallAndRespawn : public LevelStep {
 public:
  using Factory = engine::Factory<ActorFallAndRespawn>;

  engine::Ref<engine::SceneObject> FallTriger;
  engine::Ref<engine::SceneObject> RespawnPoint;

  std::string name() const override { return "ActorFallAndRespawn"; }
  TransitionPtr OnStart() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;
  int Respawns() const { return _respawns; }

  static void describe(engine::TypeBuilder<ActorFallAndRespawn>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTriggerStay(engine::Collider& trigger);
  bool _hooked = false;
  int _respawns = 0;
};

}  // namespace game
