#pragma once
// Noir: reveal the killer's sign with the ultraviolet lamp. On start the lamp appears at
// the puppet's body centre, carriable, so the hands take it. Walking into the sign's
// trigger switches that trigger off and turns the sign's colour to white over 4 s; the
// step then waits its 4-second wait (made once with the step, never renewed: a second
// run of the step skips it), switches the lamp off, makes it not carriable, drops it and
// is done.
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "game/actions/i_questable.h"
#include "game/actions/wait_for_seconds.h"
#include "game/levels/level_step.h"

namespace engine {
class Collider;
}

namespace game {

class NoirActorKillerSign : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<NoirActorKillerSign>;
  static void describe(engine::TypeBuilder<NoirActorKillerSign>& t);

  static constexpr float kRevealSeconds = 4.0f;
  static constexpr float kWaitSeconds = 4.0f;

  std::string name() const override { return "NoirActorKillerSign"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  // The sign needs a trigger and a renderer, the lamp a carriable.
  void CheckReferences() const override;

  engine::Ref<engine::SceneObject> KillerSign;
  engine::Ref<engine::SceneObject> UFLamp;
  std::string QuestText;
  std::string QuestIcon;
  std::shared_ptr<WaitForSeconds> _waitForSeconds = std::make_shared<WaitForSeconds>(kWaitSeconds);
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool _hooked = false;
};

}  // namespace game
