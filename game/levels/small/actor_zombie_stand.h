#pragma once
// Zombie level step: the puppet gets up out of the grave and walks through the gate. It
// does what the general ActorButton does (on start the ragdoll is on, the puppet stands
// up and `inObject1` is switched on; done on entering a trigger tagged "Finish") and is
// one of the level's stages, so the quest bar shows its exposed `QuestText` and
// `QuestIcon` while it runs.
#include <string>

#include "game/actions/exposed.h"
#include "game/actions/i_questable.h"
#include "game/levels/actor_button.h"

namespace game {

class ActorZombieStand : public ActorButton, public IQuestable {
 public:
  using Factory = engine::Factory<ActorZombieStand>;

  std::string QuestText;
  std::string QuestIcon;

  std::string name() const override { return "ActorZombieStand"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }

  static void describe(engine::TypeBuilder<ActorZombieStand>& t) {
    using Object = engine::Ref<engine::SceneObject>;
    Exposed::Field<ActorZombieStand, Object>(t, "inObject", &ActorZombieStand::inObject);
    Exposed::Field<ActorZombieStand, Object>(t, "inObject1", &ActorZombieStand::inObject1);
    Exposed::Field<ActorZombieStand, Object>(t, "inObject2", &ActorZombieStand::inObject2);
    Exposed::Field(t, "QuestText", &ActorZombieStand::QuestText);
    Exposed::Field(t, "QuestIcon", &ActorZombieStand::QuestIcon);
  }
};

}  // namespace game
