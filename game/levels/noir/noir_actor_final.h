#pragma once
// Noir: the last clue. On start the sticky tape's collider comes on (a pick-up). Any
// pick-up then shows both mugshots, puts the photo at the puppet's body centre, carriable
// and switched on (the hands take it), and enables the picture frame's NoirFrame, which
// takes the photo. The handler stays subscribed: every later pick-up repeats this.
#include <string>

#include "engine/core/ref.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class CameraController;
struct PickedData;

class NoirActorFinal : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<NoirActorFinal>;
  static void describe(engine::TypeBuilder<NoirActorFinal>& t);

  std::string name() const override { return "NoirActorFinal"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  // The mugshot panel, the frame with its NoirFrame, the photo's carriable and the
  // tape's collider.
  void CheckReferences() const override;

  engine::Ref<engine::SceneObject> _mugshot;
  engine::Ref<engine::SceneObject> _pictureFrame;
  engine::Ref<engine::SceneObject> _photo;
  engine::Ref<engine::SceneObject> _stickyTape;
  CameraController* _cameraController = nullptr;  // not used
  std::string QuestText;
  std::string QuestIcon;
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnObjectPicked(const PickedData& picked);
  bool _hooked = false;
};

}  // namespace game
