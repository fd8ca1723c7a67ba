#pragma once
// Boots the game headless for scenario tests: on the shipped content folder (or
// another) and a fresh data folder. Tests run frames, then read the log, the loaded
// scenes and the objects back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/composition/game_application.h"
#include "harness/temp_dir.h"

namespace testing_support {

// The content folder that ships with the game.
std::filesystem::path shippedContent();

class GameHarness {
 public:
  struct Options {
    std::filesystem::path contentDir = shippedContent();
    std::string firstScene = "MainMenu";
    float frameTime = 1.0f / 60.0f;
    uint64_t seed = 1;
    std::string ads = "watched";
    std::filesystem::path scriptFile;
    // When set, the game opens an offscreen surface; each screenshot draws the current frame.
    std::filesystem::path screenshotFile;
    // Play starts the level with this id (as --level does).
    std::string levelId;
    // When set, the current level is played in this scene instead of its own (a test
    // yard such as "SteeringYard"); its id and action group stay the level's.
    std::string levelScene;
    // Runs on the empty data folder before the game starts (saved progress to start from).
    std::function<void(const std::filesystem::path&)> prepareData;
    // When set, the fresh data folder starts as a copy of this folder (saved progress).
    std::filesystem::path dataTemplate;
    // When set, the per-frame trace is written here.
    std::filesystem::path traceFile;
  };
  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();

  game::GameApplication& app() { return *app_; }
  engine::World& world() { return app_->world(); }
  const std::filesystem::path& dataDir() const { return data_.path(); }
  engine::CaptureLogSink& log() { return *log_; }

  void runFrames(uint64_t count) { app_->runFrames(count); }
  void runSeconds(double seconds) { app_->runSeconds(seconds); }
  // Runs frames until `done` holds or `maxSeconds` of game time pass; true if it held.
  bool runUntil(const std::function<bool()>& done, double maxSeconds);

  std::vector<std::string> loadedScenes();
  // "Scene/Root/Child" or "Root/Child" searched in every loaded scene.
  engine::SceneObject* find(const std::string& path);

 private:
  TempDir data_{"marionette-data"};
  engine::ScopedLogCapture log_;
  std::unique_ptr<game::GameApplication> app_;
};

}  // namespace testing_support
