#pragma once
// What the front end reports from the window, in engine screen coordinates (pixels,
// origin at the bottom-left, y up). The game connects it to engine/input.
#include <string>

#include "engine/math/vector2.h"

namespace engine {

class FrontendInputSink {
 public:
  virtual ~FrontendInputSink() = default;
  // The left mouse button.
  virtual void pointerDown(Vector2 /*position*/) {}
  virtual void pointerMove(Vector2 /*position*/) {}
  virtual void pointerUp(Vector2 /*position*/) {}
  // Fingers on a touch screen (not also reported as mouse events).
  virtual void touchDown(int /*fingerId*/, Vector2 /*position*/) {}
  virtual void touchMove(int /*fingerId*/, Vector2 /*position*/) {}
  virtual void touchUp(int /*fingerId*/, Vector2 /*position*/) {}
  // Key names as engine/input uses them: "A" … "Z", "0" … "9", "Space", "Escape",
  // "Return", "Left", "Right", "Up", "Down", "LeftShift", …
  virtual void keyDown(const std::string& /*key*/) {}
  virtual void keyUp(const std::string& /*key*/) {}
  // The drawable size in pixels changed (also reported once when the window opens).
  virtual void resized(int /*width*/, int /*height*/) {}
  virtual void quit() {}
};

}  // namespace engine
