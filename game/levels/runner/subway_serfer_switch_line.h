#pragma once
// The tap runner's lane switch: for half a second the puppet's placement slides along
// its own right axis at `Speed` units per second (negative: to the left), about two
// units in all; then back to running.
#include "game/actions/actor_action.h"

namespace game {

class SubwaySerferSwitchLine : public ActorAction {
 public:
  static constexpr float kSeconds = 0.5f;

  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;  // not read
  bool completed = false;
  float t = 0;

 protected:
  explicit SubwaySerferSwitchLine(float speed) : Speed(speed) {}
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  float Speed;
};

}  // namespace game
