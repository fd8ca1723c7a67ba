#pragma once
// What the three follower behaviours of the light-way race share: each watches one
// event of the light path and, when it is raised, keeps a pending change to a sibling
// that its next tick returns. The subscription lives from the behaviour's start to its
// end; being suspended or resumed ends its current child.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"
#include "game/actions/transition.h"
#include "game/levels/lightway/dissolver_controller.h"

namespace game {

class LightwayPathBehaviour : public ActorAction {
 public:
  TransitionPtr OnStart() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  DissolverController* _dissolverController = nullptr;
  engine::Ref<engine::SceneObject> inObject;
  TransitionPtr changeTo;

 protected:
  template <typename T>
  static void describeShared(engine::TypeBuilder<T>& t) {
    t.inject("_dissolverController", static_cast<DissolverController* T::*>(&LightwayPathBehaviour::_dissolverController));
    t.exposed("inObject", static_cast<engine::Ref<engine::SceneObject> T::*>(&LightwayPathBehaviour::inObject));
  }
  void declarePorts(engine::PortBuilder& ports) override;

  // The light-path event this behaviour watches, and the change it asks for then.
  virtual engine::Event<>& WatchedEvent(DissolverController& dissolver) const = 0;
  virtual TransitionPtr ChangeOnEvent() const = 0;

 private:
  void OnWatchedEvent() { changeTo = ChangeOnEvent(); }
  void Unsubscribe();
  DissolverController* _subscribed = nullptr;
};

}  // namespace game
