#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 core context.
//
//   Frontend frontend;
//   if (!frontend.open(1280, 720, "Marionette", offscreen)) fail(frontend.lastError());
//   each frame: frontend.pumpEvents(sink); world.runFrame(dt); frontend.draw(world);
//   frontend.saveScreenshot("last.png");
//
// Offscreen mode uses SDL's "offscreen" video driver (EGL on Mesa, no display needed)
// and a hidden window; otherwise SDL picks the platform's driver (X11 under Xvfb).
// Frames are drawn into a framebuffer of our own, then shown in the window; screenshots
// read that framebuffer back. Headless runs never construct a Frontend, so nothing
// here is touched without a display.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/frontend/frontend_input_sink.h"

namespace engine {

class World;

class Frontend {
 public:
  Frontend();
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Opens the window and context and sets the engine Screen to the drawable size.
  // Returns false, with the reason in lastError(), when no window or context can be
  // made; everything is then closed again.
  bool open(int width, int height, const std::string& title, bool offscreen);
  bool isOpen() const;
  void close();
  const std::string& lastError() const;
  // "GL 4.5 (Core Profile) Mesa … / llvmpipe …", for logs.
  std::string glDescription() const;
  int width() const;
  int height() const;

  // Hands the window's pending events to the sink.
  void pumpEvents(FrontendInputSink& sink);
  // Draws the world's cameras and UI and shows the frame.
  void draw(World& world);
  // Saves the last drawn frame as PNG; false (with lastError()) when it cannot.
  bool saveScreenshot(const std::string& path);
  // Shows an error to the player in a dialog over the window and waits until it is closed.
  void showError(const std::string& title, const std::string& text);
  // Blocks until every drawing command given so far has been carried out.
  void waitForDrawing();
  // Frames drawn since the window opened.
  uint64_t framesDrawn() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
