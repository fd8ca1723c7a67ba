#pragma once
// The final intention of a bot that fell: a limp ragdoll for good. It runs its children
// and never finishes.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class DieIntention : public ActorAction {
 public:
  using Factory = engine::Factory<DieIntention>;
  static void describe(engine::TypeBuilder<DieIntention>& t);

  std::string name() const override { return "DieIntention"; }
  TransitionPtr OnStart() override;

  engine::Ref<engine::SceneObject> inObject;
};

}  // namespace game
