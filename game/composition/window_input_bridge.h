/*
 * Turns window callbacks into calls on the world's input, which queues pointer, touch and key
 * events. Size changes and quit requests take effect through direct calls instead of the queue.
 */
#pragma once
// Hands what the window reports to the world's input, the same way input scripts do.
#include "engine/core/world.h"
#include "engine/frontend/frontend_input_sink.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace game {

class WindowInputBridge final : public engine::FrontendInputSink {
 public:
  // Both references are kept for the bridge's whole life, so the world must outlive it.
  explicit WindowInputBridge(engine::World& world) : world_(world), input_(engine::inputOf(world)) {}

  void pointerDown(engine::Vector2 p) override { input_.queuePointerDown(p); }
  void pointerMove(engine::Vector2 p) override { input_.queuePointerMove(p); }
  void pointerUp(engine::Vector2 p) override { input_.queuePointerUp(p); }
  // The id passes through unchanged in all three touch calls, which ties the began, moved and
  // ended phases of one finger together.
  void touchDown(int id, engine::Vector2 p) override { input_.queueTouch(id, engine::TouchPhase::Began, p); }
  void touchMove(int id, engine::Vector2 p) override { input_.queueTouch(id, engine::TouchPhase::Moved, p); }
  void touchUp(int id, engine::Vector2 p) override { input_.queueTouch(id, engine::TouchPhase::Ended, p); }
  void keyDown(const std::string& key) override { input_.queueKeyDown(key); }
  void keyUp(const std::string& key) override { input_.queueKeyUp(key); }
  // The size goes to two places, the input and the global Screen, which must agree.
  void resized(int width, int height) override {
    input_.setScreenSize(width, height);
    engine::Screen::setSize(width, height);
  }
  void quit() override { world_.requestQuit(); }

 private:
  engine::World& world_;
  engine::Input& input_;
};

}  // namespace game
