#pragma once
// The tiles level's stage: stay on the floor until every enemy has fallen off. On start
// it puts the level's head prop (`Hairs`) on the puppet's head socket; it is done once
// as many enemies as were counted in are below the floor (body centre under height 0).
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "game/actions/actor_action.h"
#include "game/actions/i_questable.h"

namespace game {

class IFlowControl;
class ITimeControl;
class PlayersManager;

class ActorTilesGameMode : public ActorAction, public IQuestable {
 public:
  using Factory = engine::Factory<ActorTilesGameMode>;
  static void describe(engine::TypeBuilder<ActorTilesGameMode>& t);

  static constexpr float kFloorHeight = 0.0f;

  std::string name() const override { return "ActorTilesGameMode"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }

  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  // Enemies whose body centre is below the floor now.
  int EnemiesBelowTheFloor() const;

  engine::Ref<engine::SceneObject> Hairs;
  std::string QuestText;
  std::string QuestIcon;
  IFlowControl* _flowControl = nullptr;
  PlayersManager* _playersManager = nullptr;
  ITimeControl* _timeControl = nullptr;
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  [[noreturn]] void Fail(std::string_view field, std::string_view what);
  bool _failed = false;
};

}  // namespace game
