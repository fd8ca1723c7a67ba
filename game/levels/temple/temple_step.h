#pragma once
// What the temple's stage steps share: the quest text and icon, a `completed` flag that
// the step's handlers set, and a Tick that runs the step's children until then and
// reports Done (with an empty reason) once it is set. Suspending or resuming a step ends
// its current child.
#include <string>

#include "engine/core/event.h"
#include "game/actions/exposed.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class TempleStep : public LevelStep, public IQuestable {
 public:
  std::string QuestText;
  std::string QuestIcon;

  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  bool Completed() const { return completed; }

 protected:
  template <typename Self>
  static void DescribeQuest(engine::TypeBuilder<Self>& t) {
    Exposed::Field(t, "QuestText", static_cast<std::string Self::*>(&TempleStep::QuestText));
    Exposed::Field(t, "QuestIcon", static_cast<std::string Self::*>(&TempleStep::QuestIcon));
  }
  // Clears the flag; true on the step's first start, when it subscribes to what it watches.
  bool Begin();
  // The step is complete when `event` of `owner` is raised.
  template <typename Owner>
  void CompleteOn(Owner* owner, engine::Event<>& event) {
    Listen(owner, event, static_cast<TempleStep*>(this), &TempleStep::Complete);
  }
  void StopCompletingOn(engine::Event<>& event) { event.unsubscribe(static_cast<TempleStep*>(this), &TempleStep::Complete); }
  void Complete() { completed = true; }

  bool completed = false;

 private:
  bool _hooked = false;
};

}  // namespace game
