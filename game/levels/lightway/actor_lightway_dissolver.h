#pragma once
// A light-path node for the player's graph: on start it listens to the character's
// trigger entries with a handler that does nothing. It never completes and does not
// run its children.
#include <cstdint>

#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

#include "engine/physics/collider.h"

namespace game {

class IPlayerControl;

class ActorLightwayDissolver : public ActorAction {
 public:
  using Factory = engine::Factory<ActorLightwayDissolver>;
  static void describe(engine::TypeBuilder<ActorLightwayDissolver>& t);
  ~ActorLightwayDissolver() override { Unsubscribe(); }

  std::string name() const override { return "ActorLightwayDissolver"; }
  TransitionPtr OnStart() override;
  TransitionPtr OnEnd() override;
  TransitionPtr Tick() override { return nullptr; }

  engine::Ref<engine::SceneObject> dissolver;
  engine::Ref<engine::SceneObject> sphereMaskController;
  float Radius = 0;
  int32_t Bounces = 0;
  int32_t Time = 0;
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTriggerEnter(engine::Collider&) {}
  void Unsubscribe();
  IPlayerControl* _puppet = nullptr;
  engine::Ref<engine::Component> _puppetAlive;
};

}  // namespace game
