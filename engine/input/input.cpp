/*
 * Turns queued device events into the pointer, touch and key state that holds for one frame. The
 * queue functions only append; frameBegin first clears the one-frame states, then replays the
 * queue in arrival order and empties it. Mouse and touch events share one primary pointer, and
 * primaryFinger_ decides which of them may move it.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

Input& inputOf(World& world) {
  if (Input* input = world.system<Input>()) return *input;
  return world.addSystem<Input>();
}

void Input::queuePointerDown(Vector2 p) { queue_.push_back({Kind::PointerDown, p, {}, 0, TouchPhase::Began}); }
void Input::queuePointerMove(Vector2 p) { queue_.push_back({Kind::PointerMove, p, {}, 0, TouchPhase::Moved}); }
void Input::queuePointerUp(Vector2 p) { queue_.push_back({Kind::PointerUp, p, {}, 0, TouchPhase::Ended}); }
void Input::queueKeyDown(std::string key) { queue_.push_back({Kind::KeyDown, {}, std::move(key), 0, TouchPhase::Began}); }
void Input::queueKeyUp(std::string key) { queue_.push_back({Kind::KeyUp, {}, std::move(key), 0, TouchPhase::Ended}); }
void Input::queueTouch(int fingerId, TouchPhase phase, Vector2 p) { queue_.push_back({Kind::Touch, p, {}, fingerId, phase}); }

void Input::setScreenSize(int width, int height) {
  // At least 1 in each direction, so an aspect ratio never divides by zero.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Input::pointerTo(Vector2 position) {
  // Adds up over the frame: moves from x 10 to 14 and then to 20 give a delta of 10.
  pointerDelta_ = pointerDelta_ + (position - pointerPosition_);
  pointerPosition_ = position;
}

void Input::applyTouch(const Pending& e) {
  // The primary pointer follows one finger; the mouse keeps it while its button is down.
  const bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
  if (primaryFinger_ == e.fingerId) {
    pointerTo(e.position);
    if (ends) {
      pointerUp_ = true;
      pointerHeld_ = false;
      // Frees the pointer, so the mouse or a finger that goes down later can take it. Fingers
      // already down do not inherit it.
      primaryFinger_.reset();
    }
  } else if (e.phase == TouchPhase::Began && !pointerHeld_ && !primaryFinger_) {
    primaryFinger_ = e.fingerId;
    pointerDown_ = pointerHeld_ = true;
    pointerTo(e.position);
  }
  // The touch list is kept apart from the primary pointer, so a finger that does not drive the
  // pointer is still tracked here.
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (it == touches_.end()) {
    if (!multiTouch_ && !touches_.empty()) return;  // a second finger is ignored
    touches_.push_back(Touch{e.fingerId, e.position, {}, TouchPhase::Began});
    return;
  }
  it->deltaPosition = it->deltaPosition + (e.position - it->position);
  it->position = e.position;
  // A touch that began this frame reports Began until the next frame, even if it moved.
  if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) it->phase = e.phase;
}

void Input::frameBegin() {
  // Last frame's one-frame states end; touches that ended are dropped.
  pointerDown_ = pointerUp_ = false;
  pointerDelta_ = {};
  pressed_.clear();
  released_.clear();
  // Must come before the loop below, which would turn ended touches into stationary ones and keep
  // them for good.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }

  for (const Pending& e : queue_) {
    switch (e.kind) {
      // While a finger drives the pointer the mouse is left out, and the other way round.
      case Kind::PointerDown:
        if (primaryFinger_) break;
        pointerDown_ = pointerHeld_ = true;
        pointerTo(e.position);
        break;
      case Kind::PointerMove:
        if (primaryFinger_) break;
        pointerTo(e.position);
        break;
      case Kind::PointerUp:
        if (primaryFinger_) break;
        // pointerDown_ is left alone, so a press and release queued for the same frame report both
        // down and up, with held false.
        pointerUp_ = true;
        pointerHeld_ = false;
        pointerTo(e.position);
        break;
      case Kind::KeyDown:
        // Only the change from up to down counts, so key repeats while the key is held do not
        // report another press.
        if (held_.insert(e.key).second) pressed_.insert(e.key);
        break;
      case Kind::KeyUp:
        // A release for a key that is not held is ignored. A key tapped within one frame appears
        // in both pressed_ and released_.
        if (held_.erase(e.key)) released_.insert(e.key);
        break;
      case Kind::Touch:
        applyTouch(e);
        break;
    }
  }
  queue_.clear();
}

}  // namespace engine
