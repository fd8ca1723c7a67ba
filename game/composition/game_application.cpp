/*
 * Builds one run of the game from its options and drives it frame by frame. The constructor sets
 * up logging, reads the input script, then creates the world, the data services, the systems and
 * the drawing surface, and loads the first scene last. run() then repeats a frame, its content
 * errors and a periodic output check until a limit, a quit or a stop request, and saves the
 * screenshot at the end. Setup failures leave as exceptions, but without a first scene those of
 * the data services and the systems are collected in bootError_ instead.
 */
#include "game/composition/game_application.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/core/app_paths.h"
#include "engine/core/project_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_manager.h"
#include "engine/frontend/frontend.h"
#include "engine/di/project_context.h"
#include "engine/graph/graph_asset.h"
#include "engine/sdk/ad_mode.h"
#include "engine/sdk/sdk_services.h"
#include "game/composition/master_mono_installer.h"
#include "game/composition/trace_player_probe.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/tween/tweener.h"
#include "game/composition/window_input_bridge.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/ui_system.h"
#include "game/composition/flow_control.h"
#include "game/composition/game_types.h"
#include "game/composition/level_script.h"
#include "game/composition/usage_error.h"
#include "engine/di/container.h"
#include "game/composition/flow_control.h"
#include "game/data/game_data_control.h"

namespace game {
namespace {

// Finds out at start, not after the whole run, that an output file cannot be written.
void checkWritable(const std::filesystem::path& file, const char* what) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file, ec);
  // Append mode creates a missing file but leaves the contents of an existing one alone. Only a
  // file that this probe created is removed again below.
  std::FILE* probe = std::fopen(file.c_str(), "ab");
  if (!probe)
    throw std::runtime_error(std::string("cannot write the ") + what + " " + file.string() + ": " + std::strerror(errno));
  std::fclose(probe);
  if (!existed) std::filesystem::remove(file, ec);
}

}  // namespace

GameApplication::GameApplication(GameOptions options) : options_(std::move(options)) {
  // Filled in here so that the world settings, the data services and summary() all use the same
  // folder.
  if (options_.dataDir.empty()) options_.dataDir = engine::defaultDataDir();
  stderrSink_ = std::make_shared<engine::StderrLogSink>(engine::LogLevel::Warning);
  engine::Log::addSink(stderrSink_);
  if (!options_.logFile.empty()) {
    auto file = std::make_shared<engine::FileLogSink>(options_.logFile.string());
    // Checked before the sink is registered, so that the log never holds a file sink without an
    // open file.
    if (!file->isOpen()) throw std::runtime_error("cannot write the log file " + options_.logFile.string());
    fileSink_ = file;
    engine::Log::addSink(fileSink_);
  }
  if (!std::filesystem::is_directory(options_.contentDir))
    throw std::runtime_error("no content folder at " + options_.contentDir.string());
  if (!options_.screenshotFile.empty()) checkWritable(options_.screenshotFile, "screenshot");

  // Read before the data folder is touched, so that a bad script loses nothing.
  std::string scriptLevel;
  if (!options_.scriptFile.empty()) {
    LevelScript script = loadLevelScript(options_.scriptFile);
    // The steps wait in the member until installSystems() moves them into the player. The level id
    // waits too, because ChooseLevel() needs the data services started further down.
    scriptSteps_ = std::move(script.steps);
    scriptLevel = std::move(script.levelId);
  }

  // Content names its classes, so they must be registered before any scene is loaded.
  registerGameTypes();
  engine::ProjectSettings settings = engine::loadProjectSettings(options_.contentDir);
  // The collision rules are process-wide and a level may change them for the rest of
  // its game (the falling level's hole): each game starts from the project's own.
  engine::Physics::resetSettings();
  engine::Physics::applyProjectSettings(settings.raw);
  engine::WorldSettings ws;
  ws.contentDir = options_.contentDir;
  ws.dataDir = options_.dataDir;
  ws.fixedDeltaTime = settings.fixedDeltaTime;
  ws.seed = options_.seed;
  world_ = std::make_unique<engine::World>(ws);
  if (options_.firstScene.empty()) {
    // The content check goes on without the data services when their assets are broken
    // (it reports those files itself) and without injection, which only playing needs.
    try {
      // When this throws, gameData_ keeps its empty default, and installSystems() then skips the
      // injection.
      gameData_ = startGameData(*world_, options_.dataDir);
    } catch (const std::exception& ex) {
      bootError_ = ex.what();
    }
  } else {
    gameData_ = startGameData(*world_, options_.dataDir);
  }
  // A script that names its level plays it, unless --level asks for another.
  if (!options_.levelId.empty()) {
    // Warns only when the two differ: a script for Level1 run with --level Level2 plays Level2
    // with a warning, while --level Level1 stays quiet.
    if (!scriptLevel.empty() && scriptLevel != options_.levelId)
      engine::Log::warning("--level {0} overrides the level '{1}' the input script {2} names", options_.levelId,
                           scriptLevel, options_.scriptFile.string());
    ChooseLevel(options_.levelId, "--level");
  } else if (!scriptLevel.empty()) {
    ChooseLevel(scriptLevel, options_.scriptFile.string());
  }
  if (options_.firstScene.empty()) {
    try {
      installSystems();
    } catch (const std::exception& ex) {
      // Added on a new line, so that an earlier data service failure is kept as well.
      bootError_ += (bootError_.empty() ? "" : "\n") + std::string(ex.what());
    }
  } else {
    installSystems();
  }
  openFrontend();
  // Comes last, so that the scene's components find the systems, the injection and the chosen
  // level in place.
  if (!options_.firstScene.empty()) world_->scenes().loadScene(options_.firstScene, engine::LoadSceneMode::Single);
}

void GameApplication::ChooseLevel(const std::string& id, const std::string& who) {
  GameDataControl& data = *gameData_.gameDataControl;
  data.SetCurrentLevelAsset(levelWithId(data, id, who));
}

GameApplication::~GameApplication() {
  // The world's components may still use the data services while they are destroyed.
  world_.reset();
  // Released after the world, whose components may use it; the log sinks go last, so that messages
  // from the teardown still reach them.
  gameData_ = GameData{};
  frontend_.reset();
  if (fileSink_) engine::Log::removeSink(fileSink_);
  engine::Log::removeSink(stderrSink_);
}

void GameApplication::installSystems() {
  engine::World& world = *world_;
  engine::inputOf(world);
  engine::UISystem& ui = engine::uiOf(world);
  engine::installTweens(world);
  engine::installGraphs(world);
  engine::animationOf(world);
  engine::registerAnimationLoaders(world.assets());
  engine::RenderSystem::install(world);
  engine::installPhysics(world);
  engine::installNavigation(world);
  engine::SdkServices::install(world, engine::parseAdMode(options_.ads));
  // Empty only in a content check whose data services failed to start.
  if (gameData_.gameDataControl) {
    MasterMonoInstaller master(gameData_);
    master.attributionSdkTemplate = world.assets().load<engine::ObjectTemplate>("Templates/AttributionSdk.json");
    // The callback holds the local installer by reference, so it must not be called after this
    // block ends.
    engine::installInjection(world, {[&master](engine::Container& c) { master.InstallBindings(c); }});
  }
  if (!options_.scriptFile.empty()) {
    // This empties scriptSteps_, so the script can be installed only once.
    world.addSystem<engine::InputScriptPlayer>(world, std::move(scriptSteps_),
                                               [&ui](const std::string& path) { return ui.pressButton(path); });
  }
  if (!options_.traceFile.empty()) {
    trace_ = std::make_unique<TraceWriter>(world, options_.traceFile);
    if (!trace_->isOpen()) throw std::runtime_error("cannot write the trace file " + options_.traceFile.string());
    // Set before the subscription, so that the first traced frame already has its player data.
    trace_->setPlayerProbe([&world] { return tracePlayer(world); });
    world.frameEnded.subscribe(trace_.get(), &TraceWriter::writeFrame);
  }
}

namespace {
bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
}
}  // namespace

void GameApplication::openFrontend() {
  windowed_ = !options_.headless && hasDisplay();
  // Without a window, the only use for a drawing surface is a screenshot.
  if (!windowed_ && options_.screenshotFile.empty()) return;
  frontend_ = std::make_unique<engine::Frontend>();
  const int width = engine::Input::kDefaultWidth, height = engine::Input::kDefaultHeight;
  if (!frontend_->open(width, height, "Marionette", !windowed_)) {
    // Copied before the reset destroys the front end that reports it.
    const std::string why = frontend_->lastError();
    frontend_.reset();
    // A requested screenshot makes the failure fatal, even if a window was wanted. Past this line
    // a window was wanted and no screenshot, so the run can go on headless.
    if (!options_.screenshotFile.empty()) throw std::runtime_error("cannot open a drawing surface for the screenshot: " + why);
    engine::Log::warning("No window ({0}); running headless", why);
    windowed_ = false;
    return;
  }
  // Needed for an offscreen surface too, since runFrame() pumps events whenever there is a front
  // end.
  windowInput_ = std::make_unique<WindowInputBridge>(*world_);
  if (windowed_) engine::Log::info("Window open");
}

void GameApplication::runFrame() {
  // Events go to the input bridge before the world steps, and drawing comes after the step so that
  // it shows the result.
  if (frontend_) frontend_->pumpEvents(*windowInput_);
  world_->runFrame(options_.frameTime);
  // A window shows every frame; an offscreen surface draws only when a screenshot is
  // taken, so a scripted run with a screenshot costs one drawn frame.
  if (windowed_) frontend_->draw(*world_);
}

bool GameApplication::saveScreenshot(const std::filesystem::path& file) {
  if (!frontend_) return false;
  // Offscreen, runFrame() has drawn nothing, so the current frame is drawn now; a window already
  // has it.
  if (!windowed_) frontend_->draw(*world_);
  return frontend_->saveScreenshot(file.string());
}

void GameApplication::handleContentErrors() {
  const std::vector<std::string> errors = world_->takeContentErrors();
  if (errors.empty()) return;
  std::string text;
  // Joined one per line, so that a single exception or dialog reports all errors of the frame.
  for (const auto& e : errors) text += (text.empty() ? "" : "\n") + e;
  // A designer's check and CI rely on a broken level failing the run.
  if (!windowed_) throw std::runtime_error(text);
  frontend_->showError("Marionette: content error", text);
  // A scene that failed to load has sent the player to the menu already; a component
  // that failed to start leaves a broken level, which the player leaves for the menu.
  engine::Container* context = engine::ProjectContext::of(*world_);
  FlowControl* flow = context ? context->tryResolve<FlowControl>() : nullptr;
  // Without a resolved flow the dialog is all that happens. When the menu scene is already there,
  // starting the process again would be pointless.
  if (flow && !world_->scenes().getSceneByName(flow->mainMenuScene)) flow->RunGameOverProcess();
}

void GameApplication::checkOutputs() {
  // The constructor stores nothing but a FileLogSink here, which makes the cast valid. Without a
  // log file the pointer stays null and the check is skipped.
  auto* log = static_cast<engine::FileLogSink*>(fileSink_.get());
  if (log && log->failed()) throw std::runtime_error("cannot write the log file " + options_.logFile.string() + " (is the disk full?)");
  if (trace_ && !trace_->flushed())
    throw std::runtime_error("cannot write the trace file " + options_.traceFile.string() + " (is the disk full?)");
}

void GameApplication::drawFrame() {
  if (!frontend_) return;
  frontend_->draw(*world_);
  frontend_->waitForDrawing();
}

uint64_t GameApplication::framesDrawn() const { return frontend_ ? frontend_->framesDrawn() : 0; }

void GameApplication::finishFrontend() {
  if (!frontend_ || options_.screenshotFile.empty()) return;
  // Throwing keeps run() from returning 0 when the requested picture is absent.
  if (!saveScreenshot(options_.screenshotFile))
    throw std::runtime_error("cannot write the screenshot " + options_.screenshotFile.string());
}

void GameApplication::runFrames(uint64_t count) {
  // Unlike run(), this neither handles content errors nor checks the outputs, paces the frames or
  // looks at a stop request; the caller gets bare frames.
  for (uint64_t i = 0; i < count && !world_->quitRequested(); ++i) runFrame();
}

void GameApplication::runSeconds(double seconds) {
  // Rounds up to whole frames: 0.51 s at 0.25 s per frame is 2.04, so 3 frames. The small
  // subtraction keeps rounding noise just above a whole number from adding a frame.
  runFrames(static_cast<uint64_t>(std::ceil(seconds / options_.frameTime - 1e-9)));
}

namespace {
// Shared by the whole process, not held per application, and it stays set once set.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "requestStop() runs in a signal handler");
}  // namespace

void GameApplication::requestStop() { stopRequested.store(true); }

std::string GameApplication::summary() const {
  const engine::Time& time = world_->time();
  const engine::Scene* scene = world_->scenes().activeScene();
  char head[160];
  // The fixed buffer cuts off a very long scene name; the paths are appended to the string
  // afterwards and keep their full length.
  std::snprintf(head, sizeof head, "%llu frames, %.2f s of game time%s, ended in %s",
                static_cast<unsigned long long>(time.frameCount()), time.unscaledTime(), windowed_ ? "" : " headless",
                scene ? scene->name().c_str() : "no scene");
  std::string line = std::string("marionette: ") + head + "; data in " + options_.dataDir.string();
  line += options_.logFile.empty() ? "; no log (--log FILE writes one)" : "; log in " + options_.logFile.string();
  if (!options_.traceFile.empty()) line += "; trace in " + options_.traceFile.string();
  if (!options_.screenshotFile.empty()) line += "; screenshot in " + options_.screenshotFile.string();
  return line;
}

int GameApplication::run() {
  using Clock = std::chrono::steady_clock;
  const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.frameTime));
  auto deadline = Clock::now();
  // The largest value stands for no limit.
  uint64_t limit = UINT64_MAX;
  if (options_.frames) limit = *options_.frames;
  // Evaluated after the frame count, so seconds win when both are given. The rounding matches
  // runSeconds().
  if (options_.seconds) limit = static_cast<uint64_t>(std::ceil(*options_.seconds / options_.frameTime - 1e-9));
  // A headless run with neither a limit nor a script has nothing to hurry for: it keeps
  // to real time like a window would, instead of spinning a core.
  const bool unlimited = limit == UINT64_MAX;
  // A headless run with a limit or a script goes as fast as it can; a window is paced even then.
  const bool paced = windowed_ || (unlimited && options_.scriptFile.empty());
  if (!windowed_ && unlimited) {
    // If a display exists although the run is headless without being asked, opening the window
    // must have failed, hence "no window".
    std::fprintf(stderr, "marionette: %s: running headless until the game quits; Ctrl+C stops it "
                 "(--frames N or --seconds S set a limit)\n",
                 options_.headless ? "--headless" : hasDisplay() ? "no window" : "no display (DISPLAY is not set)");
  }
  // Tested before each frame, so a limit of 0 runs none, and a stop request lets the current frame
  // finish.
  for (uint64_t i = 0; i < limit && !world_->quitRequested() && !stopRequested.load(); ++i) {
    runFrame();
    handleContentErrors();
    // Checks after the first frame and then every 60th, so a full disk ends a long run early
    // without a check on each frame.
    if (i % 60 == 0) checkOutputs();
    if (paced) {
      // Advances by a fixed step instead of from the current time, so a frame that runs slightly
      // over is made up by shorter waits afterwards. At 1/60 s per frame, a lag above about 167 ms
      // is dropped.
      deadline += frameLength;
      const auto now = Clock::now();
      if (deadline > now) std::this_thread::sleep_until(deadline);
      else if (now - deadline > frameLength * 10) deadline = now;  // fell far behind: do not race to catch up
    }
  }
  // Covers the frames since the last periodic check.
  checkOutputs();
  finishFrontend();
  return 0;
}

}  // namespace game
