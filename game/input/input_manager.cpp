#include "game/input/input_manager.h"

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/input/eight_input.h"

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
  if (auto* eight = object().getComponent<EightInput>()) playerInput = eight;
}

void InputManager::update() {
  if (blocked) return;
  const engine::Input& input = engine::inputOf(world());
  if (input.pointerDown()) touchPos = input.pointerPosition();
  if (input.pointerHeld()) {
    const engine::Vector2 position = input.pointerPosition();
    // Without a strategy the vector cannot be measured; the last one is emitted.
    if (position != touchPos && playerInput) {
      magnitude = engine::distance(position, touchPos);
      virtualJoystickVector = playerInput->GetDirection(position, touchPos);
    }
    EmitVector.raise(virtualJoystickVector);
  } else if (input.pointerUp()) {
    virtualJoystickVector = engine::Vector2::zero();
    EmitVector.raise(virtualJoystickVector);
    StopEmittingVector.raise();
  }
}

void InputManager::Tap() {
  isTapped = true;
  tap.raise();
}

void InputManager::Unblock() {
  startRoutine([](InputManager* self) -> engine::Routine {
    co_await engine::seconds(kUnblockDelay);
    self->blocked = false;
  }(this));
}

}  // namespace game
