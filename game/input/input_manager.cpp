/*
 * Reduces a finger or the steering keys to one steering vector. Each unblocked update picks one
 * source: Steer measures it from touchPos and emits, and Release zeroes the vector and emits the
 * stop. The pointer wins over the keys, and keySlide_ records that the keys own the slide, so
 * letting go of them ends it just once.
 */
#include "game/input/input_manager.h"

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/input/eight_input.h"
#include "game/input/keyboard_input.h"

namespace game {

void InputManager::describe(engine::TypeBuilder<InputManager>& t) {
  t.field("virtualJoystickVector", &InputManager::virtualJoystickVector);
  t.field("magnitude", &InputManager::magnitude);
  t.field("touchPos", &InputManager::touchPos);
  t.field("move", &InputManager::move);
  t.field("blocked", &InputManager::blocked);
  t.field("isTapped", &InputManager::isTapped);
}

void InputManager::onStart() {
  // An EightInput on the object replaces a strategy set earlier, while a keyboardInput already set
  // is kept.
  if (auto* eight = object().getComponent<EightInput>()) playerInput = eight;
  if (!keyboardInput) keyboardInput = object().getComponent<KeyboardInput>();
}

void InputManager::update() {
  if (blocked) return;
  const engine::Input& input = engine::inputOf(world());
  // Stored before Steer runs, because Steer measures from this point.
  if (input.pointerDown()) touchPos = input.pointerPosition();
  if (input.pointerHeld()) {
    if (keySlide_) {
      // The finger takes over from the keys: its slide starts from nothing.
      keySlide_ = false;
      virtualJoystickVector = engine::Vector2::zero();
    }
    Steer(input.pointerPosition());
  } else if (input.pointerUp()) {
    keySlide_ = false;
    Release();
  } else {
    SteerByKeys(input);
  }
}

void InputManager::Steer(engine::Vector2 position) {
  // Without a strategy the vector cannot be measured; the last one is emitted.
  if (position != touchPos && playerInput) {
    magnitude = engine::distance(position, touchPos);
    virtualJoystickVector = playerInput->GetDirection(position, touchPos);
  }
  sliding_ = true;
  slidePosition_ = position;
  EmitVector.raise(virtualJoystickVector);
}

void InputManager::Release() {
  sliding_ = false;
  virtualJoystickVector = engine::Vector2::zero();
  EmitVector.raise(virtualJoystickVector);
  StopEmittingVector.raise();
}

void InputManager::SteerByKeys(const engine::Input& input) {
  engine::Vector2 from, to;
  if (keyboardInput && keyboardInput->isActiveAndEnabled() && keyboardInput->VirtualSlide(input, from, to)) {
    keySlide_ = true;
    // Steer reads touchPos, so the virtual start goes in first: on a 1000 by 800 screen with slide
    // 0.25, D gives (500, 400) to (750, 400), magnitude 250.
    touchPos = from;
    Steer(to);
  } else if (keySlide_) {
    keySlide_ = false;
    Release();
  }
}

void InputManager::Tap() {
  isTapped = true;
  tap.raise();
}

void InputManager::Unblock() {
  // The lambda takes self as a parameter because the coroutine frame keeps parameters, whereas a
  // capture would die with the temporary lambda before the wait ends.
  startRoutine([](InputManager* self) -> engine::Routine {
    co_await engine::seconds(kUnblockDelay);
    self->blocked = false;
  }(this));
}

}  // namespace game
