#pragma once
// Offers a hint while it is active: when the player presses the help button, the hint
// about `_hintableObject` is shown for 10 s on the next tick (the targeting arrow and
// the object's shine). During the tutorial hints are free; afterwards a rewarded
// advertisement (placement `hint`) must report watched, or no advertisement be
// available. It runs its children meanwhile; ending it hides its hint.
#include <memory>

#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class AdController;
class HintControl;
class IGameDataControl;

class ActorHintableNode : public ActorAction {
 public:
  using Factory = engine::Factory<ActorHintableNode>;
  static constexpr float kHintSeconds = 10;

  engine::Ref<engine::SceneObject> _hintableObject;
  HintControl* _hintControl = nullptr;
  AdController* _adController = nullptr;
  IGameDataControl* _gameDataControl = nullptr;

  std::string name() const override { return "ActorHintableNode"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  bool HintRequested() const { return _hintRequested; }

  static void describe(engine::TypeBuilder<ActorHintableNode>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnHintRequest();

  bool _hintRequested = false;
  bool completed = false;
  bool _subscribed = false;
  // Expires with the node, so an advertisement answer that comes later is dropped.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
