#pragma once
// The first level's lever: TurnOn turns the handle to -z degrees about its local z axis
// over 1 s and raises TurnedOn when it gets there (the state is On at once); TurnOff
// turns it back to +z and raises TurnedOff at once.
//
//   {"type": "Level1Lever", "_leverObject": {"ref": "Lever1/Handle"}, "z": 45}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/levels/temple_leveler_state.h"

namespace game {

class Level1Lever : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 1;

  engine::Event<> TurnedOn;
  engine::Event<> TurnedOff;
  engine::Ref<engine::SceneObject> _leverObject;
  TempleLevelerState state = TempleLevelerState::Off;
  float z = 45;

  void TurnOn();
  void TurnOff();

  static void describe(engine::TypeBuilder<Level1Lever>& t) {
    t.field("_leverObject", &Level1Lever::_leverObject);
    t.field("z", &Level1Lever::z);
  }

 private:
  void TurnHandle(float angle, bool raiseOnArrival);
};

}  // namespace game
