#pragma once
// A grouping intention: it runs its children. Suspending or resuming it is not supported.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"
#include "game/util/not_implemented_error.h"

namespace game {

class ChillAndObserveIntention : public ActorAction {
 public:
  using Factory = engine::Factory<ChillAndObserveIntention>;

  engine::Ref<engine::SceneObject> inObject;

  std::string name() const override { return "ChillAndObserveIntention"; }
  TransitionPtr OnSuspend() override { throw NotImplementedError(); }
  TransitionPtr OnResume() override { throw NotImplementedError(); }

  static void describe(engine::TypeBuilder<ChillAndObserveIntention>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
