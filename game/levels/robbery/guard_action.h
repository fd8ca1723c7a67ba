#pragma once
// A guard's patrol leg: on start it takes the patrol points from `movePoints` (a scene
// object with a LocatorsArray) and heads for the next one (the index survives between
// legs, so the first leg after the level starts goes to point 1). Each tick it plans a
// navigation path from the body centre to the point and steers along its first
// segment (the offset to the path's second corner, not normalised); within 2 m of the
// point it changes to the pause, RelaxAction. A `movePoints` without points fails the
// level's start, named on the node.
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/navigation/nav_path.h"
#include "game/actions/actor_action.h"

namespace engine {
class World;
}

namespace game {

class LocatorsArray;

class GuardAction : public ActorAction {
 public:
  using Factory = engine::Factory<GuardAction>;
  static void describe(engine::TypeBuilder<GuardAction>& t);

  static constexpr float kArrivalDistance = 2.0f;

  std::string name() const override { return "GuardAction"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  // The point the current leg heads for.
  engine::Vector3 Target() const;

  engine::Ref<engine::SceneObject> movePoints;
  int32_t i = 0;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  engine::World& guardWorld() const;
  engine::Ref<LocatorsArray> _movePoints;
  engine::NavPath _path;
};

}  // namespace game
