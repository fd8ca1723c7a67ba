#pragma once
// Pointer, touch and key input for one frame. The desktop front end and input scripts
// feed it the same way: events are queued as they arrive and applied together at the
// start of the next frame, so every component sees the same state all frame long.
//
// Screen positions are in pixels with the origin at the bottom left and y up.
// The primary pointer is the left mouse button or the first touch.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/math/vector2.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{};
  Vector2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
};

class Input final : public WorldSystem {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  int order() const override { return -100; }  // before everything else in the frame
  void frameBegin() override;

  // The primary pointer.
  bool pointerDown() const { return pointerDown_; }  // went down this frame
  bool pointerHeld() const { return pointerHeld_; }  // is down (including this frame's press)
  bool pointerUp() const { return pointerUp_; }      // was released this frame
  Vector2 pointerPosition() const { return pointerPosition_; }
  Vector2 pointerDelta() const { return pointerDelta_; }

  // Mouse-style access for button 0 (the primary pointer); other buttons are never down.
  bool getMouseButtonDown(int button) const { return button == 0 && pointerDown_; }
  bool getMouseButton(int button) const { return button == 0 && pointerHeld_; }
  bool getMouseButtonUp(int button) const { return button == 0 && pointerUp_; }
  Vector2 mousePosition() const { return pointerPosition_; }

  // Touches (from a touch screen; the mouse does not make touches). The first finger down
  // while the pointer is up also drives the primary pointer until it lifts.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& getTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Keys by name: "A" … "Z", "0" … "9", "Space", "Escape", "Return", "Left", "Right",
  // "Up", "Down", "LeftShift", … (see docs/input.md).
  bool getKey(std::string_view key) const { return held_.count(std::string(key)) != 0; }
  bool getKeyDown(std::string_view key) const { return pressed_.count(std::string(key)) != 0; }
  bool getKeyUp(std::string_view key) const { return released_.count(std::string(key)) != 0; }
  bool anyKey() const { return !held_.empty(); }

  // With multi-touch off only the first finger makes a touch.
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  Vector2 screenSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Feeding (front end, scripts, tests). Applied at the start of the next frame.
  void queuePointerDown(Vector2 position);
  void queuePointerMove(Vector2 position);
  void queuePointerUp(Vector2 position);
  void queueKeyDown(std::string key);
  void queueKeyUp(std::string key);
  void queueTouch(int fingerId, TouchPhase phase, Vector2 position);
  void setScreenSize(int width, int height);

 private:
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Touch };
  struct Pending {
    Kind kind;
    Vector2 position;
    std::string key;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
  };
  void applyTouch(const Pending& e);
  void pointerTo(Vector2 position);

  // The finger that drives the primary pointer: the first touch that went down while the
  // pointer was up, until it lifts.
  std::optional<int> primaryFinger_;

  std::vector<Pending> queue_;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  Vector2 pointerPosition_{}, pointerDelta_{};
  std::vector<Touch> touches_;
  std::unordered_set<std::string> held_, pressed_, released_;
  int width_ = kDefaultWidth, height_ = kDefaultHeight;
  bool multiTouch_ = true;
};

// The world's input (added on first use).
Input& inputOf(World& world);

}  // namespace engine
