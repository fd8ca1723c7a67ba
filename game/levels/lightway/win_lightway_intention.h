#pragma once
// A follower's top intention in the light-way race: it runs its children until the
// follower has been falling for more than 2 s; then the follower is knocked out for
// good and the graph changes to ReviveLightwayIntention ("Revive").
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class WinLightwayIntention : public ActorAction {
 public:
  using Factory = engine::Factory<WinLightwayIntention>;
  static void describe(engine::TypeBuilder<WinLightwayIntention>& t);

  static constexpr float kFallSeconds = 2.0f;

  std::string name() const override { return "WinLightwayIntention"; }
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;
  bool completed = false;
};

}  // namespace game
