#pragma once
// The tiles level's safety net: while the puppet has been falling for more than 3 s and
// the level is not finished, it asks the flow to restart the level. It never finishes,
// so it runs under a root of its own.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class IFlowControl;
class IGameDataControl;
class ITimeControl;

class ActorTilesReset : public ActorAction {
 public:
  using Factory = engine::Factory<ActorTilesReset>;
  static void describe(engine::TypeBuilder<ActorTilesReset>& t);

  static constexpr float kFallingSeconds = 3.0f;

  std::string name() const override { return "ActorTilesReset"; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  engine::Ref<engine::SceneObject> inObject;  // not read
  IFlowControl* _flowControl = nullptr;
  ITimeControl* _timeControl = nullptr;
  IGameDataControl* _gameDataControl = nullptr;
  bool completed = false;
};

}  // namespace game
