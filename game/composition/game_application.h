#pragma once
// One run of the game: the world with its systems, the first scene, the frame loop.
// The executable and the scenario tests boot the game the same way.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "game/composition/game_options.h"
#include "game/composition/trace_writer.h"
#include "game/data/data_boot.h"

#include "engine/frontend/frontend_input_sink.h"

namespace engine {
class Frontend;
}

namespace game {

class GameApplication {
 public:
  // Sets up logging, the world and its systems, and loads the first scene. Throws
  // (with a message naming what failed) when the content cannot be loaded.
  explicit GameApplication(GameOptions options);
  ~GameApplication();
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;

  engine::World& world() { return *world_; }
  TraceWriter* trace() { return trace_.get(); }
  GameData& gameData() { return gameData_; }
  const GameOptions& options() const { return options_; }
  // Without a first scene (the content check): why the data services could not start, if they could not.
  const std::string& bootError() const { return bootError_; }

  void runFrame();
  void runFrames(uint64_t count);
  void runSeconds(double seconds);
  // Saves the current frame as PNG (needs a drawing surface: a window, or the
  // offscreen one opened when a screenshot file was given). Offscreen, this is the one
  // place a frame is drawn.
  bool saveScreenshot(const std::filesystem::path& file);
  bool drawing() const { return frontend_ != nullptr; }
  uint64_t framesDrawn() const;
  // Draws the current frame now and waits until it is drawn (benchmarks).
  void drawFrame();
  engine::Frontend* frontend() { return frontend_.get(); }

  // Runs to the frame or time limit, or until quit; returns the exit code. Windowed
  // runs keep the same fixed frame time and wait for real time to catch up. A headless
  // run without a limit says so on stderr, with how to stop it.
  int run();
  // Asks a running run() to stop after the current frame, as if the game had quit.
  // Safe to call from a signal handler (Ctrl+C).
  static void requestStop();
  // One line on what the run did: frames, game time, the scene it ended in, and where
  // the data, log, trace and screenshot went.
  std::string summary() const;
  bool windowed() const { return windowed_; }

 private:
  void installSystems();
  // Makes the level with that id current; an unknown id is a UsageError naming `who`
  // (where the id came from) and listing the ids.
  void ChooseLevel(const std::string& id, const std::string& who);
  // Opens the window (or an offscreen surface for screenshots) when there is a use for it.
  void openFrontend();
  void finishFrontend();
  // Throws when the log or the trace file could not be written (a full disk).
  void checkOutputs();
  // Content errors reported during the frame: thrown (exit 1) without a window, shown
  // in a dialog with a window (and the player taken back to the menu).
  void handleContentErrors();

  GameOptions options_;
  std::shared_ptr<engine::LogSink> stderrSink_;
  std::shared_ptr<engine::LogSink> fileSink_;
  std::unique_ptr<engine::World> world_;
  GameData gameData_;
  std::unique_ptr<TraceWriter> trace_;
  std::unique_ptr<engine::Frontend> frontend_;
  std::unique_ptr<engine::FrontendInputSink> windowInput_;
  bool windowed_ = false;
  std::string bootError_;
  std::vector<engine::ScriptStep> scriptSteps_;  // the --script file's, until installed
};

}  // namespace game
