#pragma once
// Makes a pick-up fly towards the main player once the player comes near: after
// `delayBeforeGravity` seconds, a player body centre closer than `distanceForGravity`
// starts a pull that accelerates each frame and stays on until the component is
// disabled. Without a registered main player nothing moves.
#include "engine/core/component.h"

namespace game {

class PlayersManager;

class PickableGravity : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PickableGravity>& t);

  void onStart() override { Reset(); }
  void onDisable() override { Reset(); }
  void update() override;

  PlayersManager* _playersManager = nullptr;
  float distanceForGravity = 2;
  float delayBeforeGravity = 0;
  float speed = 0;
  bool gravity = false;
  float timeFromStart = 0;

 private:
  void Reset();
};

}  // namespace game
