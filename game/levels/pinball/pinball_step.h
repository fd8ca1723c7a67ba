#pragma once
// What the pinball table's waiting steps share: the quest bar's text and icon, an
// `inObject` input (not read unless the step says so), and a tick that reports Done
// ("Finished") once `completed` is set and otherwise waits without ticking children.
#include <string>

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class PinballStep : public LevelStep, public IQuestable {
 public:
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr Tick() override {
    if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Finished");
    return nullptr;
  }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  engine::Ref<engine::SceneObject> inObject;
  std::string QuestText;
  std::string QuestIcon;
  bool completed = false;

 protected:
  // The shared fields of a step class T.
  template <typename T>
  static void DescribeStep(engine::TypeBuilder<T>& t) {
    Exposed::Field<T, engine::Ref<engine::SceneObject>>(t, "inObject", &T::inObject);
    Exposed::Field<T, std::string>(t, "QuestText", &T::QuestText);
    Exposed::Field<T, std::string>(t, "QuestIcon", &T::QuestIcon);
  }
  void declarePorts(engine::PortBuilder& ports) override {
    ActorAction::declarePorts(ports);
    ports.input("inObject", inObject);
  }
};

}  // namespace game
