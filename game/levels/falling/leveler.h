#pragma once
// The hidden tap lever of the falling levels. It starts invisible and closed. The first
// tap on its own collider shows the resting lever and, 0.5 s later, unlocks it (taps in
// between do nothing); every tap after that throws it the other way and raises
// ChangeState. Open shows `_levelerOn` and `_gateOpened` and enables `_holeCollider`;
// closed shows `_levelerOff` and `_gateClosed` and disables it.
//
// A tap is a new primary press: a ray from the game camera through the press point, up
// to 100 units, against every layer but "Ground" (so the floor never hides the lever);
// anything else in front of the lever takes the tap.
//
//   {"type": "Leveler", "_levelerOn": {"ref": "Lever/On"}, "_levelerOff": {"ref": "Lever/Off"},
//    "_gateOpened": {"ref": "Gate/Open"}, "_gateClosed": {"ref": "Gate/Closed"},
//    "_holeCollider": {"ref": "Hole", "component": "BoxCollider"}}
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/levels/falling/leveler_available_position.h"

namespace game {

class CameraController;

class Leveler : public engine::Component {
 public:
  static constexpr float kUnlockSeconds = 0.5f;
  static constexpr float kTapReach = 100;

  engine::Ref<engine::SceneObject> _levelerOn;
  engine::Ref<engine::SceneObject> _levelerOff;
  engine::Ref<engine::SceneObject> _gateOpened;
  engine::Ref<engine::SceneObject> _gateClosed;
  engine::Ref<engine::Collider> _holeCollider;
  CameraController* _cameraController = nullptr;
  std::vector<LevelerAvailablePosition> _availablePositions;
  engine::Event<> GateClosed;  // never raised
  engine::Event<> GateOpened;  // never raised
  engine::Event<> ChangeState;
  bool state = false;
  bool unlocked = false;
  engine::RoutineHandle UnlockCoroutine{};

  void onStart() override;
  void update() override;

  void SetState(bool value);
  void SetVisible(bool value);
  bool GetState() const { return state; }
  // The reveal: shows the resting lever, then unlocks it 0.5 s later.
  engine::Routine UnlockCor();
  // What a tap on the lever does (the update calls it for a press that hits the lever).
  void Tap();

  static void describe(engine::TypeBuilder<Leveler>& t);
};

}  // namespace game
