#pragma once
// Tutorial step: push the box into the pit. Finishes once the box's world height is
// below -2. On start it sets the gates' animation controller going.
#include <string>

#include "engine/core/ref.h"
#include "game/levels/level_step.h"
#include "game/actions/i_questable.h"

namespace game {

class ActorFall : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorFall>;

  engine::Ref<engine::SceneObject> gates;
  engine::Ref<engine::SceneObject> fallTrigger;  // not read
  engine::Ref<engine::SceneObject> Box;
  std::string QuestText;
  std::string QuestIcon;

  std::string name() const override { return "Actor Fall"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }

  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorFall>& t);

 protected:
  // The box is also an input port, so a graph parameter can name it.
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
