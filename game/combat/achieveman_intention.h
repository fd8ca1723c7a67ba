#pragma once
// The puppet's top intention in every level: it runs its children (moving and falling)
// and hands over to the drag behaviour while the actor's drag control is in user drag
// mode. Suspending or resuming it is not supported.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class CameraController;
class DragControl;

class AchievemanIntention : public ActorAction {
 public:
  using Factory = engine::Factory<AchievemanIntention>;

  engine::Ref<engine::SceneObject> inObject;
  CameraController* _cameraController = nullptr;
  DragControl* _dragControl = nullptr;

  std::string name() const override { return "Achievement Intention"; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  static void describe(engine::TypeBuilder<AchievemanIntention>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
