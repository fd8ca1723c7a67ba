#pragma once
// Zombie level step: put on the hat and dance the thriller with the zombie. On start
// the puppet is put on the joystick. Entering the hat's trigger (`inObject`) once the
// dance area is switched off puts the hat on the puppet's head ("HeadSocket"), takes the
// puppet off the joystick, switches the hat's trigger off and makes the zombie (the
// first enemy of the players registry) get up; the step is done on the next tick while
// the dance goes on by itself: 1 s later the zombie and the puppet dance "Dance
// Animation part2" with their ragdolls off, and 15 s after that the zombie collapses for
// good, both ragdolls come back and the puppet is on the joystick again. Putting the
// puppet on the joystick keeps one subscription, however many it had.
#include "engine/tween/tween.h"
#include "game/levels/questable_step.h"

namespace engine {
class Collider;
}

namespace game {

class InputManager;
class PlayersManager;

class ActorThriller : public QuestableStep {
 public:
  using Factory = engine::Factory<ActorThriller>;
  static constexpr float kDanceAfter = 1;
  static constexpr float kDanceSeconds = 15;
  static constexpr const char* DanceState = "Dance Animation part2";

  engine::Ref<engine::SceneObject> inObject;
  engine::Ref<engine::SceneObject> _danceArea;
  InputManager* _inputManager = nullptr;
  PlayersManager* _playersManager = nullptr;

  std::string name() const override { return "ActorThriller"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  // The dance's timeline (empty before the hat is on).
  const engine::Tween& Dance() const { return _dance; }

  static void describe(engine::TypeBuilder<ActorThriller>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  static void Attach(InputManager& input, IPlayerControl& puppet);
  static void StartDancing(IPlayerControl& dancer);
  static void StopDancing(IPlayerControl& dancer);
  bool completed = false;
  bool _watching = false;
  bool _hooked = false;
  engine::Tween _dance;
};

}  // namespace game
