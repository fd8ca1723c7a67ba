#pragma once
// The input hub of a level: reads the primary pointer (touch or left mouse button)
// each frame and publishes the steering vector, the offset of the pointer from where
// it first went down as measured by the steering strategy (`playerInput`).
//
// Each frame, unless `blocked`:
//   pointer went down        remember its position as `touchPos`
//   pointer held             if it moved away from `touchPos`, recompute the vector;
//                            raise EmitVector(vector) in any case
//   pointer released         vector = zero; raise EmitVector(zero), then StopEmittingVector
// While `blocked` nothing is read, so a release during a block raises nothing.
//
// While the pointer is up, the steering keys of a KeyboardInput on the same object
// make a virtual slide (from the middle of the screen), measured by the same strategy
// and emitted the same way; letting go of the last key ends it like a release.
//
// Before the first frame the hub takes the EightInput (and the KeyboardInput, when
// there is one) on its own object.
//
//   {"type": "InputManager", "blocked": false}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/vector2.h"
#include "game/input/i_player_input.h"

namespace engine {
class Input;
}

namespace game {

class IPlayerControl;
class KeyboardInput;

class InputManager : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<InputManager>& t);

  void onStart() override;
  void update() override;

  // The current steering vector.
  engine::Vector2 GetDirection() const { return virtualJoystickVector; }
  void SetInput(IPlayerInput* input) { playerInput = input; }
  // Raises EmitVector(vector) on demand.
  void EmitVectorFunc(engine::Vector2 vector) { EmitVector.raise(vector); }
  // Sets isTapped, then raises tap.
  void Tap();
  // Clears `blocked` after 0.1 seconds of game time.
  void Unblock();
  // A slide (finger or keys) is being steered: it went down at `touchPos` and is now at
  // SlidePosition(), in screen pixels. For the on-screen joystick.
  bool Sliding() const { return sliding_; }
  engine::Vector2 SlidePosition() const { return slidePosition_; }

  engine::Vector2 virtualJoystickVector{};
  float magnitude = 0;  // pixel distance of the last offset; for inspection only
  engine::Vector2 touchPos{};
  IPlayerInput* playerInput = nullptr;
  engine::Event<engine::Vector2> EmitVector;
  engine::Event<> StopEmittingVector;
  engine::Event<> tap;
  engine::Event<IPlayerControl*> IPlayerControlSelected;  // never raised
  bool move = true;                                        // not read
  bool blocked = false;
  bool isTapped = false;

  KeyboardInput* keyboardInput = nullptr;

  static constexpr float kUnblockDelay = 0.1f;

 private:
  void Steer(engine::Vector2 position);
  void Release();
  void SteerByKeys(const engine::Input& input);

  bool sliding_ = false;
  bool keySlide_ = false;
  engine::Vector2 slidePosition_{};
};

}  // namespace game
