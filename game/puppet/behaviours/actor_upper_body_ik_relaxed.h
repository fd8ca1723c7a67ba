#pragma once
// An arm hanging: it keeps relaxing the arm while no interaction object (layer
// InteractiveObject, through the vision's interactions-around perception) is near,
// and changes to ActorUpperBodyIKActive ("Has Ik") once one is.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"
#include "game/objects/upper_body_side.h"
#include <optional>
#include <vector>

namespace game {

class ActorUpperBodyIKRelaxed : public ActorAction {
 public:
  using Factory = engine::Factory<ActorUpperBodyIKRelaxed>;

  static void describe(engine::TypeBuilder<ActorUpperBodyIKRelaxed>& t);

  std::string name() const override { return "ActorUpperBodyIKRelaxed"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
  // The arm this state governs (designer setting).
  UpperBodySide _upperBodySide = UpperBodySide::Left;
  bool fondColliders = false;

 private:
  // The last answer of the perception since this state started (none yet: unknown).
  std::optional<std::vector<engine::Ref<engine::SceneObject>>> found_;
};

}  // namespace game
