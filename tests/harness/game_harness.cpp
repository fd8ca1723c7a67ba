/*
 * Runs the whole game headless on a data folder of its own, so that tests can step it frame by
 * frame and look into its world. The constructor fills the data folder, starts the application and
 * may then swap the current level's scene. After that, runUntil() drives the frames, and the
 * lookups read the same running world.
 */
#include "harness/game_harness.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/data/game_data_control.h"

namespace testing_support {

std::filesystem::path shippedContent() { return std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content"; }

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) {
  if (!options.dataTemplate.empty())
    std::filesystem::copy(options.dataTemplate, data_.path(), std::filesystem::copy_options::recursive);
  game::GameOptions o;
  o.headless = true;
  o.contentDir = options.contentDir;
  o.dataDir = data_.path();
  o.firstScene = options.firstScene;
  o.frameTime = options.frameTime;
  o.seed = options.seed;
  o.ads = options.ads;
  o.scriptFile = options.scriptFile;
  o.screenshotFile = options.screenshotFile;
  o.levelId = options.levelId;
  o.traceFile = options.traceFile;
  // Runs after the template is copied and before the application exists, so it can change the
  // copied files before the game can read them.
  if (options.prepareData) options.prepareData(data_.path());
  app_ = std::make_unique<game::GameApplication>(o);
  if (!options.levelScene.empty()) {
    game::IGameDataControl& data = *app_->gameData().gameDataControl;
    // The level asset is copied first, so the new scene path does not leak into the original
    // asset.
    auto yard = std::make_shared<game::LevelAsset>(*data.GetCurrentLevelAsset());
    yard->_scenePath = options.levelScene;
    data.SetCurrentLevelAsset(yard);
  }
}

// The application is destroyed here, before any member, so the data folder still exists while it
// shuts down.
GameHarness::~GameHarness() { app_.reset(); }

bool GameHarness::runUntil(const std::function<bool()>& done, double maxSeconds) {
  // The limit counts unscaled time, so a paused or slowed game still reaches it. The condition is
  // tested once more after the last frame.
  const double end = world().time().unscaledTime() + maxSeconds;
  while (world().time().unscaledTime() < end) {
    if (done()) return true;
    app_->runFrame();
  }
  return done();
}

std::vector<std::string> GameHarness::loadedScenes() { return world().scenes().loadedSceneNames(); }

engine::SceneObject* GameHarness::find(const std::string& path) { return world().findObject(path); }

}  // namespace testing_support
