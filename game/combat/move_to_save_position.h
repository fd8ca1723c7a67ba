#pragma once
// A tile bot checks the tile it stands on: when that tile collapses it picks a safe tile
// at random from the floor's tile list and runs towards it, 1.8 s when the tile is
// farther than 5, else 1 s; then it holds (HoldAction). On a solid tile it hands over
// to HoldAction after one frame.
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "game/actions/actor_action.h"

namespace engine {
class Collider;
}

namespace game {

class IPlayerControl;
class Tile;

class MoveToSavePosition : public ActorAction {
 public:
  using Factory = engine::Factory<MoveToSavePosition>;
  static void describe(engine::TypeBuilder<MoveToSavePosition>& t);

  static constexpr float kFarDistance = 5.0f;
  static constexpr float kFarRunSeconds = 1.8f;
  static constexpr float kNearRunSeconds = 1.0f;

  std::string name() const override { return "MoveToSavePosition"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;

  bool IsRunning() const { return _isRunNow; }
  float RunTime() const { return _timeRun; }
  // The safe tile chosen for the run, none before a run or when every pick collapsed.
  Tile* Target() const { return _target.get(); }

  // The character stays in a trigger volume (public for the character's event).
  void OnTriggerStay(engine::Collider& collider);

  engine::Ref<engine::SceneObject> inObject;

 private:
  void Unsubscribe();

  bool _isRunNow = false;
  float _timeRun = 0;
  float _timer = 0;
  bool completed = false;
  IPlayerControl* _subscribed = nullptr;
  engine::Ref<Tile> _target;
};

}  // namespace game
