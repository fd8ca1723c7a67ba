#pragma once
// A game started headless for a benchmark, as a player starts it: a fresh data folder
// under the temporary folder (removed again at the end), the shipped content and an
// input script from content/Scripts, a fixed frame time.
//
//   HeadlessGame game("level1", "win-level1.json", 1.0f / 60);
//   game.RunUntilInLevel([&] { return ...; }, 600);   // menu, Play, the flow into the level
//   for (auto _ : state) game.Frame();
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "game/composition/flow_control.h"
#include "game/composition/game_application.h"

namespace bench_support {

inline const std::filesystem::path kContent = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";

class HeadlessGame {
 public:
  HeadlessGame(const std::string& name, const std::string& script, float frameTime)
      : dataDir_(std::filesystem::temp_directory_path() /
                 ("marionette-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    game::GameOptions options;
    options.headless = true;
    options.contentDir = kContent;
    options.dataDir = dataDir_;
    options.scriptFile = kContent / "Scripts" / script;
    options.frameTime = frameTime;
    app_ = std::make_unique<game::GameApplication>(options);
  }
  ~HeadlessGame() {
    app_.reset();
    std::filesystem::remove_all(dataDir_);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  game::GameApplication& App() { return *app_; }
  engine::World& World() { return app_->world(); }
  void Frame() { app_->runFrame(); }

  // Plays frames until `inLevel` holds and the flow has finished starting the level;
  // throws when that takes more than `limit` frames.
  void RunUntilInLevel(const std::function<bool()>& inLevel, int limit) {
    auto& flow = engine::ProjectContext::of(World())->resolve<game::FlowControl>();
    for (int i = 0; i < limit; ++i) {
      if (inLevel() && !flow.gameRunProcess) return;
      app_->runFrame();
    }
    if (inLevel() && !flow.gameRunProcess) return;
    throw std::runtime_error("the level did not load within " + std::to_string(limit) + " frames");
  }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<game::GameApplication> app_;
};

}  // namespace bench_support
