#pragma once
// The shape of the robbery level's pick-up steps (the first charge, the second, the
// gem): on start the step lets the player carry its item (the scene object with a
// Carriable, `Item()`) and listens for the item being loaded up; the pick-up completes
// it (Done). Until then its children run. The handler stays until the step goes.
#include <string>

#include "engine/core/ref.h"
#include "game/actions/exposed.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class Carriable;

class RobberyPickUpStep : public LevelStep, public IQuestable {
 public:
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  bool completed = false;
  std::string QuestText;
  std::string QuestIcon;

 protected:
  // `listenFirst`: subscribe before allowing the carry (the second charge) or after.
  RobberyPickUpStep(const char* itemField, bool listenFirst) : _itemField(itemField), _listenFirst(listenFirst) {}
  virtual const engine::Ref<engine::SceneObject>& Item() const = 0;
  void declarePorts(engine::PortBuilder& ports) override;

  template <typename Step>
  static void DescribeStep(engine::TypeBuilder<Step>& t, const char* itemField, engine::Ref<engine::SceneObject> Step::*item) {
    Exposed::Field(t, itemField, item);
    Exposed::Field(t, "QuestText", static_cast<std::string Step::*>(&RobberyPickUpStep::QuestText));
    Exposed::Field(t, "QuestIcon", static_cast<std::string Step::*>(&RobberyPickUpStep::QuestIcon));
  }

 private:
  void OnLoadUp() { completed = true; }
  const char* _itemField;
  bool _listenFirst;
  bool _hooked = false;
};

}  // namespace game
