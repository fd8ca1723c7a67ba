#pragma once
// A fallen follower put back at the start: on start its ragdoll is switched off, its
// body centre put at (0, 2, 0) and the ragdoll switched on again. Once it has been on
// the ground for more than 0.5 s it gets up and the graph changes back to
// WinLightwayIntention ("On the ground again"); until then it runs its children.
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/actions/actor_action.h"

namespace game {

class ReviveLightwayIntention : public ActorAction {
 public:
  using Factory = engine::Factory<ReviveLightwayIntention>;
  static void describe(engine::TypeBuilder<ReviveLightwayIntention>& t);

  static constexpr engine::Vector3 kRespawnPoint{0, 2, 0};
  static constexpr float kGroundSeconds = 0.5f;

  std::string name() const override { return "ReviveLightwayIntention"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;
  bool completed = false;
};

}  // namespace game
