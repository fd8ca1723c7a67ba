#pragma once
// An arm reaching: while interaction objects are near it reaches for the one closest
// to the body centre, harder the closer it is (weight 2 - clamp(d, 0.5, 1.5)); when
// none is left it changes to ActorUpperBodyIKRelaxed ("Lost Colliders").
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"
#include "game/objects/upper_body_side.h"
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace game {

class ActorUpperBodyIKActive : public ActorAction {
 public:
  using Factory = engine::Factory<ActorUpperBodyIKActive>;

  static void describe(engine::TypeBuilder<ActorUpperBodyIKActive>& t);

  std::string name() const override { return "ActorUpperBodyIKActive"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  // The reach weight for an interaction object `distance` from the body centre.
  static float ReachWeight(float distance) { return 2.0f - engine::clamp(distance, 0.5f, 1.5f); }
  // The arm this state governs (designer setting).
  UpperBodySide _upperBodySide = UpperBodySide::Left;
  bool lostColliders = false;

 private:
  std::optional<std::vector<engine::Ref<engine::SceneObject>>> found_;
};

}  // namespace game
