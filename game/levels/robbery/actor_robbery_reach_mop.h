#pragma once
// The robbery level's disguise: when the puppet enters the trigger of `Bucket`, the mop
// (`Mop`) goes away and the mop head (`Hair`) goes on the puppet's "HeadSocket"; the
// bucket's trigger is switched off. From then on the guards look past the puppet. The
// step never finishes: it sits under a root of its own.
#include <string>

#include "engine/core/ref.h"
#include "game/levels/level_step.h"

namespace engine {
class Collider;
}

namespace game {

class ActorRobberyReachMop : public LevelStep {
 public:
  using Factory = engine::Factory<ActorRobberyReachMop>;
  static void describe(engine::TypeBuilder<ActorRobberyReachMop>& t);

  std::string name() const override { return "ActorRobberyReachMop"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override { return nullptr; }
  void CheckReferences() const override;

  bool Disguised() const { return _disguised; }

  engine::Ref<engine::SceneObject> Bucket;
  engine::Ref<engine::SceneObject> Hair;
  engine::Ref<engine::SceneObject> Mop;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool _hooked = false;
  bool _disguised = false;
};

}  // namespace game
