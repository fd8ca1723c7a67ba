#pragma once
// The robbery level's camera: the framing distance and tracked-object offset on start,
// and every tick the camera's remembered rotation plus `cameraRotation`. It never
// completes, so it holds the camera for the whole level under a root of its own.
#include <string>

#include "game/actions/actor_camera_settings.h"

namespace game {

class ActorRobberyGameMode : public ActorCameraSettings {
 public:
  using Factory = engine::Factory<ActorRobberyGameMode>;
  std::string name() const override { return "ActorRobberyGameMode"; }
};

}  // namespace game
