#pragma once
// The size of the screen the game draws to, in pixels. Headless runs keep the logical
// 1280 x 720 screen; the desktop front end sets the window's drawable size.
//
// Screen coordinates throughout the engine: pixels, origin at the bottom-left corner,
// x to the right, y up (the same orientation as viewport coordinates).
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  // Sizes below one pixel are raised to one so aspect ratios stay finite.
  static void setSize(int width, int height);
  static void reset() { setSize(kDefaultWidth, kDefaultHeight); }
};

}  // namespace engine
