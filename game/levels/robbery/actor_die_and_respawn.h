#pragma once
// Busted: whenever the puppet is knocked out, the `bustedCanvas` overlay shows. The
// first knock-out also freezes time and, three seconds of real time later (game time
// stands nearly still meanwhile), unfreezes it and restarts the level. Later
// knock-outs only show the overlay again: the restart starts once. The step never
// completes; it stays active until the level restarts, under a root of its own.
#include <string>

#include "engine/core/ref.h"
#include "game/levels/level_step.h"

namespace game {

class IFlowControl;
class ITimeControl;

class ActorDieAndRespawn : public LevelStep {
 public:
  using Factory = engine::Factory<ActorDieAndRespawn>;
  static void describe(engine::TypeBuilder<ActorDieAndRespawn>& t);

  static constexpr float kRestartSeconds = 3.0f;

  std::string name() const override { return "ActorDieAndRespawn"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  void CheckReferences() const override { Require(bustedCanvas, "bustedCanvas"); }

  bool Launched() const { return launched; }

  engine::Ref<engine::SceneObject> bustedCanvas;
  ITimeControl* _timeControl = nullptr;
  IFlowControl* _flowControl = nullptr;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnKnockedOut();
  bool launched = false;
  bool completed = false;
  bool restarted = false;
  bool _hooked = false;
  double _realSeconds = 0;  // real time since the first knock-out
};

}  // namespace game
