#pragma once
// A guard's watch, the root of its behaviour: on start it spawns its vision cone from
// `visionConePrefab` through the pools; every tick it carries the cone at the guard's
// body, half a metre lower, turned (through a one-euro filter, so it follows the guard
// smoothly rather than jittering with the ragdoll) the way the body faces, and asks the
// cone what it sees. A trigger of the main player seen while nothing is worn on its
// "HeadSocket" knocks the player out for a second: busted. Then its children (the
// patrol and the pause) run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/actions/actor_action.h"
#include "game/util/one_euro_filter.h"

namespace engine {
class Collider;
class ObjectTemplate;
}  // namespace engine

namespace game {

class PlayersManager;
class VisionCone;

class RegularBehaviour : public ActorAction {
 public:
  using Factory = engine::Factory<RegularBehaviour>;
  static void describe(engine::TypeBuilder<RegularBehaviour>& t);

  static constexpr float kConeDrop = 0.5f;
  static constexpr float kBustedSeconds = 1.0f;

  std::string name() const override { return "RegularBehaviour"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  // Busts the main player when it is among `seen` (one of its triggers) bare-headed.
  void Watch(const std::vector<engine::Collider*>& seen) const;
  VisionCone* Cone() const { return _visionCone.get(); }

  std::shared_ptr<engine::ObjectTemplate> visionConePrefab;
  PlayersManager* _playersManager = nullptr;
  bool completed = false;
  std::vector<engine::Ref<engine::Collider>> colliders;  // not used

 private:
  engine::Ref<VisionCone> _visionCone;
  std::unique_ptr<OneEuroFilter<engine::Vector3>> _oneEuroFilter;
};

}  // namespace game
