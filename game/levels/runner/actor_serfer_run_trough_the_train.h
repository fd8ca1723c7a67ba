#pragma once
// Runner step: run through the train to the finish. On start the arrow comes on and the
// last train lets the puppet through (its collider off, its body kinematic); entering
// `_trainTrigger` takes the walls away, entering `_finishTrigger` stops the camera's
// follow and finishes the step.
#include <string>

#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace engine {
class Collider;
}

namespace game {

class CameraController;

class ActorSerferRunTroughTheTrain : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorSerferRunTroughTheTrain>;
  static void describe(engine::TypeBuilder<ActorSerferRunTroughTheTrain>& t);

  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  std::string name() const override { return "ActorSerferRunTroughTheTrain"; }
  void CheckReferences() const override;
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  engine::Ref<engine::SceneObject> inObject;  // not read
  // What the quest bar says while the step waits.
  std::string QuestText;
  std::string QuestIcon;
  engine::Ref<engine::SceneObject> _lastTrain, _arrow, _walls, _trainTrigger, _finishTrigger;
  CameraController* _cameraController = nullptr;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool completed = false;
  bool _hooked = false;
};

}  // namespace game
