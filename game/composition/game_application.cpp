#include "game/composition/game_application.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/app_paths.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/ui_system.h"
#include "game/composition/game_types.h"

namespace game {

GameApplication::GameApplication(GameOptions options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) options_.dataDir = engine::defaultDataDir();
  stderrSink_ = std::make_shared<engine::StderrLogSink>(engine::LogLevel::Warning);
  engine::Log::addSink(stderrSink_);
  if (!options_.logFile.empty()) {
    auto file = std::make_shared<engine::FileLogSink>(options_.logFile.string());
    if (!file->isOpen()) throw std::runtime_error("cannot write the log file " + options_.logFile.string());
    fileSink_ = file;
    engine::Log::addSink(fileSink_);
  }
  if (!std::filesystem::is_directory(options_.contentDir))
    throw std::runtime_error("no content folder at " + options_.contentDir.string());

  registerGameTypes();
  engine::ProjectSettings settings = engine::loadProjectSettings(options_.contentDir);
  engine::WorldSettings ws;
  ws.contentDir = options_.contentDir;
  ws.dataDir = options_.dataDir;
  ws.fixedDeltaTime = settings.fixedDeltaTime;
  ws.seed = options_.seed;
  world_ = std::make_unique<engine::World>(ws);
  installSystems();
  world_->scenes().loadScene(options_.firstScene, engine::LoadSceneMode::Single);
}

GameApplication::~GameApplication() {
  world_.reset();
  if (fileSink_) engine::Log::removeSink(fileSink_);
  engine::Log::removeSink(stderrSink_);
}

void GameApplication::installSystems() {
  engine::World& world = *world_;
  engine::inputOf(world);
  engine::UISystem& ui = engine::uiOf(world);
  if (!options_.scriptFile.empty()) {
    auto steps = engine::loadInputScript(options_.scriptFile);
    world.addSystem<engine::InputScriptPlayer>(world, std::move(steps),
                                               [&ui](const std::string& path) { return ui.pressButton(path); });
  }
  if (!options_.traceFile.empty()) {
    trace_ = std::make_unique<TraceWriter>(world, options_.traceFile);
    if (!trace_->isOpen()) throw std::runtime_error("cannot write the trace file " + options_.traceFile.string());
    world.frameEnded.subscribe(trace_.get(), &TraceWriter::writeFrame);
  }
}

void GameApplication::runFrame() { world_->runFrame(options_.frameTime); }

void GameApplication::runFrames(uint64_t count) {
  for (uint64_t i = 0; i < count && !world_->quitRequested(); ++i) runFrame();
}

void GameApplication::runSeconds(double seconds) {
  runFrames(static_cast<uint64_t>(std::ceil(seconds / options_.frameTime - 1e-9)));
}

int GameApplication::run() {
  if (options_.frames) {
    runFrames(*options_.frames);
  } else if (options_.seconds) {
    runSeconds(*options_.seconds);
  } else {
    while (!world_->quitRequested()) runFrame();
  }
  return 0;
}

}  // namespace game
