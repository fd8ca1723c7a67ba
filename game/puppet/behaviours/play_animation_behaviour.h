#pragma once
// A short set piece: the body goes kinematic and follows the animation exactly while
// `stateName` plays on both animation controllers; after the first tick past 2 s it
// changes to PlayerPuppetMovingBehaviour ("AnimationEnds") and the ragdoll is active
// again.
#include <string>

#include "game/actions/actor_action.h"

namespace game {

class PlayAnimationBehaviour : public ActorAction {
 public:
  using Factory = engine::Factory<PlayAnimationBehaviour>;

  static void describe(engine::TypeBuilder<PlayAnimationBehaviour>& t);

  std::string name() const override { return "Play Animation Behaviour"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  std::string stateName;  // Exposed
  float time = 2;         // seconds the set piece lasts
  float i = 0;            // seconds elapsed
};

}  // namespace game
