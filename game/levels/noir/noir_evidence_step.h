#pragma once
// What the two Noir evidence steps share: a wait for the puppet's next pick-up (any
// object, not only the evidence), which fills one side of the mugshot panel. The handler
// listens only while the step runs (from start to end), so a pick-up while another step
// runs counts for nothing here.
#include <string>

#include "engine/core/ref.h"
#include "game/actions/exposed.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class CameraController;
class Mugshot;
struct PickedData;

class NoirEvidenceStep : public LevelStep, public IQuestable {
 public:
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  // As every noir step: the base end (the wait for a pick-up goes on).
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  engine::Ref<engine::SceneObject> _mugshot;
  CameraController* _cameraController = nullptr;  // not used
  std::string QuestText;
  std::string QuestIcon;
  bool completed = false;

 protected:
  // The designer settings both steps have, in their order.
  template <typename T>
  static void DescribeShared(engine::TypeBuilder<T>& t) {
    using Object = engine::Ref<engine::SceneObject>;
    Exposed::Field(t, "_mugshot", static_cast<Object T::*>(&T::_mugshot));
    t.inject("_cameraController", static_cast<CameraController* T::*>(&T::_cameraController));
    Exposed::Field(t, "QuestText", static_cast<std::string T::*>(&T::QuestText));
    Exposed::Field(t, "QuestIcon", static_cast<std::string T::*>(&T::QuestIcon));
    Exposed::Field(t, "completed", static_cast<bool T::*>(&T::completed));
  }
  void declarePorts(engine::PortBuilder& ports) override;
  // The log line and the mugshot side of this step.
  virtual void OnEvidence(Mugshot& mugshot) = 0;

 private:
  void OnObjectPicked(const PickedData& picked);
  bool _listening = false;
  bool _hooked = false;
};

}  // namespace game
