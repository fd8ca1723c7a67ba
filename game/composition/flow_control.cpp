/*
 * Moves the game between menu, level, next level and restart by chaining scene loads in
 * coroutines. Each Run method enters through Guarded, which sets a busy flag, does its reports and
 * saves, and starts a routine directly or from an advertisement's callback. The flag stays set
 * until the routine has finished loading or has fallen back to the menu, so requests made
 * meanwhile are dropped. LoadAndWait and LevelScenesAfterCombat are the shared steps, and both
 * report failure through a bool the caller must test.
 */
#include "game/composition/flow_control.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/composition/i_time_control.h"
#include "game/composition/level_timer.h"
#include "game/data/i_game_data_control.h"
#include "game/data/level_asset.h"
#include "game/services/ad_controller.h"
#include "game/services/analytics_controller.h"

namespace game {

void FlowControl::describe(engine::TypeBuilder<FlowControl>& t) {
  t.field("mainMenuScene", &FlowControl::mainMenuScene);
  t.field("combatScene", &FlowControl::combatScene);
  t.field("inGameGUIScene", &FlowControl::inGameGUIScene);
  t.field("loadingScene", &FlowControl::loadingScene);
  t.field("levelToLoad", &FlowControl::levelToLoad);
  t.field("GUISceneToLoad", &FlowControl::GUISceneToLoad);
  t.inject("_gameDataControl", &FlowControl::_gameDataControl);
  t.inject("_timeControl", &FlowControl::_timeControl);
  t.inject("_analyticsController", &FlowControl::_analyticsController);
  t.inject("_adController", &FlowControl::_adController);
}

void FlowControl::onStart() {
  world().time().setTargetFrameRate(300);
  engine::inputOf(world()).setMultiTouchEnabled(false);
}

// The level asset supplies a scene path, while loading and lookup here use the short name, so both
// go through this one conversion.
std::string FlowControl::LevelSceneName() const { return engine::SceneManager::shortName(levelToLoad); }

void FlowControl::ReportLevelStart() {
  if (_analyticsController) _analyticsController->LevelStart();
}

void FlowControl::Begin(engine::Routine routine) { startRoutine(std::move(routine)); }

// On success the flag is deliberately left set: the step returns once the work is under way, and
// the routine it started clears the flag. A second request in that time returns at once.
void FlowControl::Guarded(const char* process, const std::function<void()>& step) {
  if (gameRunProcess) return;
  gameRunProcess = true;
  try {
    step();
  } catch (const std::exception& ex) {
    // A failed step (a save that cannot be written, say) must not leave the flow busy:
    // Play would then do nothing until the game restarts.
    gameRunProcess = false;
    engine::Log::error("FlowControl: {0} failed: {1}", process, ex.what());
  }
}

void FlowControl::RunGameStartProcess() {
  // Capturing by reference is enough here because Guarded runs the step before it returns.
  Guarded("RunGameStartProcess", [&] {
    _gameDataControl->IncrementLevelCount();
    levelToLoad = _gameDataControl->GetCurrentLevelAsset()->ScenePath();
    Begin(StartRoutine());
    engine::Log::info("FlowControl: RunGameStartProcess");
  });
}

void FlowControl::RunNextGameStartProcess() {
  Guarded("RunNextGameStartProcess", [&] {
    // The finished level is reported before IncrementLevelCount changes the stored data.
    _analyticsController->LevelFinish(LevelFinishReason::win, *_timeControl->GetTimeFromStart());
    _gameDataControl->IncrementLevelCount();
    // With a level_number of 1 the next level starts at once; from 2 on an advertisement comes
    // first.
    if (_gameDataControl->GetPlayerPrefsData()->level_number < 2) {
      Begin(NextLevelRoutine());
    } else {
      // Whatever the advertisement's outcome, the next level follows it.
      engine::Ref<FlowControl> self(this);
      _adController->ShowInterstitial(VideoAdPlacement::next_level, [self](VideoAdCallbackResult) {
        // The component may be gone when the advertisement ends, so the reference is resolved
        // again inside the callback.
        if (FlowControl* flow = self.get()) flow->Begin(flow->NextLevelRoutine());
      });
    }
    engine::Log::info("FlowControl: RunNextGameStartProcess");
  });
}

void FlowControl::RunSkipGameStartProcess() {
  Guarded("RunSkipGameStartProcess", [&] {
    _analyticsController->LevelFinish(LevelFinishReason::skip, *_timeControl->GetTimeFromStart());
    _gameDataControl->IncrementLevelCount();
    Begin(NextLevelRoutine());
    engine::Log::info("FlowControl: RunNextGameStartProcess");
  });
}

void FlowControl::RunRestartGame(const LevelTimer& timeStamp) {
  Guarded("RunRestartGame", [&] {
    _analyticsController->LevelFinish(LevelFinishReason::lose, timeStamp);
    // Starting from 0, the first loss stores 1 and restarts directly. The second stores 2, which
    // fails the test, so the count returns to 0 and the restart waits for an advertisement.
    _gameDataControl->NumFailsInARow(_gameDataControl->NumFailsInARow() + 1);
    if (_gameDataControl->NumFailsInARow() < 2) {
      _gameDataControl->IncrementLevelCount();
      Begin(RestartRoutine());
      engine::Log::info("FlowControl: RunRestartGame");
      return;
    }
    _gameDataControl->NumFailsInARow(0);
    engine::Ref<FlowControl> self(this);
    _adController->ShowInterstitial(VideoAdPlacement::loose, [self](VideoAdCallbackResult) {
      FlowControl* flow = self.get();
      if (!flow) return;
      // This callback can run after Guarded has returned, beyond the reach of its catch. A failed
      // save therefore has to release the busy flag here, or no later request would be accepted.
      try {
        flow->_gameDataControl->IncrementLevelCount();
      } catch (const std::exception& ex) {
        flow->gameRunProcess = false;
        engine::Log::error("FlowControl: RunRestartGame failed: {0}", ex.what());
        return;
      }
      flow->Begin(flow->RestartRoutine());
      engine::Log::info("FlowControl: RunRestartGame");
    });
  });
}

// Unlike the other Run methods, leaving for the menu does not touch the level count.
void FlowControl::RunGameOverProcess() {
  Guarded("RunGameOverProcess", [&] {
    _analyticsController->LevelFinish(LevelFinishReason::leave, *_timeControl->GetTimeFromStart());
    Begin(MenuRoutine());
    engine::Log::info("FlowControl: RunGameOverProcess");
  });
}

// The scene name is taken by value so that it lives in the coroutine's frame across suspensions.
// The ok pointer refers to a local of the awaiting routine, which stays alive while it waits, and
// it is written only once the load has ended.
engine::Routine FlowControl::LoadAndWait(std::string scene, engine::LoadSceneMode mode, bool holdActivation, bool* ok) {
  auto op = world().scenes().loadSceneAsync(scene, mode);
  if (holdActivation) op->allowSceneActivation = false;
  engine::AsyncOperation* load = op.get();  // `op` keeps it alive; see engine/core/routine.h
  co_await engine::waitUntil([load] {
    // Activation is allowed in the first frame the load has reached 0.9.
    if (!load->allowSceneActivation && load->progress() >= 0.9f) load->allowSceneActivation = true;
    return load->isDone();
  });
  *ok = !op->failed();
  if (!*ok) engine::Log::error("FlowControl: cannot load scene '{0}': {1}", scene, op->error());
}

// The last resort of the loading routines. It goes on even if the menu cannot be loaded: the scene
// lookup tolerates null, and FinishLoading and the busy flag are handled either way, so the game
// does not stay locked.
engine::Routine FlowControl::BackToMenuAfterFailure() {
  bool ok = false;
  co_await LoadAndWait(mainMenuScene, engine::LoadSceneMode::Single, false, &ok);
  if (engine::Scene* menu = world().scenes().getSceneByName(mainMenuScene)) world().scenes().setActiveScene(*menu);
  FinishLoading.raise();
  gameRunProcess = false;
}

// Goes from the menu into a level. The loading scene is in place before the menu is unloaded, then
// the combat, interface and level scenes are added one at a time. Each failed load diverts to the
// menu and skips the rest.
engine::Routine FlowControl::StartRoutine() {
  auto& scenes = world().scenes();
  // Starts as true because the first load is skipped when the loading scene is already present.
  bool ok = true;
  if (!scenes.isLoaded(loadingScene)) {
    co_await LoadAndWait(loadingScene, engine::LoadSceneMode::Additive, false, &ok);
    if (!ok) co_return co_await BackToMenuAfterFailure();
    co_await engine::endOfFrame();
  }
  auto unload = scenes.unloadSceneAsync(mainMenuScene);
  engine::AsyncOperation* unloading = unload.get();
  co_await engine::waitUntil([unloading] { return unloading->isDone(); });
  co_await engine::nextFrame();

  co_await LoadAndWait(combatScene, engine::LoadSceneMode::Additive, false, &ok);
  if (!ok) co_return co_await BackToMenuAfterFailure();
  scenes.setActiveScene(*scenes.getSceneByName(combatScene));
  co_await engine::endOfFrame();

  ReportLevelStart();

  co_await LoadAndWait(GUISceneToLoad, engine::LoadSceneMode::Additive, false, &ok);
  if (!ok) co_return co_await BackToMenuAfterFailure();
  co_await engine::endOfFrame();

  co_await LoadAndWait(LevelSceneName(), engine::LoadSceneMode::Additive, true, &ok);
  if (!ok) co_return co_await BackToMenuAfterFailure();
  scenes.setActiveScene(*scenes.getSceneByName(LevelSceneName()));
  co_await engine::endOfFrame();

  // The timers are reset only after the level scene is active, so loading time is not counted as
  // play time.
  _timeControl->ResetAllTimers();
  FinishLoading.raise();
  gameRunProcess = false;
}

// The common tail of the next-level and restart routines. Holding both operations by value keeps
// them alive while this coroutine is suspended. On failure it only sets ok to false and stops; the
// caller does the return to the menu.
engine::Routine FlowControl::LevelScenesAfterCombat(std::shared_ptr<engine::AsyncOperation> loading,
                                                    std::shared_ptr<engine::AsyncOperation> combat,
                                                    bool reportBeforeInterface, bool* ok) {
  auto& scenes = world().scenes();
  engine::AsyncOperation* combatLoad = combat.get();  // `combat` keeps it alive; see engine/core/routine.h
  co_await engine::waitUntil([combatLoad] { return combatLoad->isDone(); });
  *ok = !loading->failed() && !combat->failed();
  if (!*ok) co_return;
  scenes.setActiveScene(*scenes.getSceneByName(combatScene));
  co_await engine::endOfFrame();

  // A restart passes true and is reported here. The next-level routine has already reported its
  // start and passes false, so neither reports twice.
  if (reportBeforeInterface) ReportLevelStart();
  co_await LoadAndWait(GUISceneToLoad, engine::LoadSceneMode::Additive, false, ok);
  if (!*ok) co_return;
  co_await engine::endOfFrame();

  co_await LoadAndWait(LevelSceneName(), engine::LoadSceneMode::Additive, true, ok);
  if (!*ok) co_return;
  scenes.setActiveScene(*scenes.getSceneByName(LevelSceneName()));
  co_await engine::endOfFrame();
}

engine::Routine FlowControl::NextLevelRoutine() {
  auto& scenes = world().scenes();
  StartLoading.raise();
  // Single mode replaces the scenes of the finished level. The combat scene is requested later, as
  // an addition to the loading scene.
  auto loading = scenes.loadSceneAsync(loadingScene, engine::LoadSceneMode::Single);
  // co_await is not allowed inside a catch handler, so the failure is carried out of it in this
  // flag and the return to the menu is awaited below.
  bool advanced = true;
  try {
    _gameDataControl->MoveToNextLevelAsset();
  } catch (const std::exception& ex) {
    engine::Log::error("FlowControl: cannot save the move to the next level: {0}", ex.what());
    advanced = false;
  }
  if (!advanced) co_return co_await BackToMenuAfterFailure();
  levelToLoad = _gameDataControl->GetCurrentLevelAsset()->ScenePath();
  ReportLevelStart();
  auto combat = scenes.loadSceneAsync(combatScene, engine::LoadSceneMode::Additive);
  bool ok = true;
  co_await LevelScenesAfterCombat(loading, combat, false, &ok);
  if (!ok) co_return co_await BackToMenuAfterFailure();

  _timeControl->ResetAllTimers();
  FinishLoading.raise();
  gameRunProcess = false;
  co_await engine::endOfFrame();
  co_await engine::nextFrame();
}

// levelToLoad is left as it was, so the same level is loaded again. Nothing has to be saved
// between the two requests, so both are made together.
engine::Routine FlowControl::RestartRoutine() {
  auto& scenes = world().scenes();
  StartLoading.raise();
  auto loading = scenes.loadSceneAsync(loadingScene, engine::LoadSceneMode::Single);
  auto combat = scenes.loadSceneAsync(combatScene, engine::LoadSceneMode::Additive);
  bool ok = true;
  co_await LevelScenesAfterCombat(loading, combat, true, &ok);
  if (!ok) co_return co_await BackToMenuAfterFailure();

  FinishLoading.raise();
  _timeControl->ResetAllTimers();
  gameRunProcess = false;
  co_await engine::endOfFrame();
}

// A failed load is logged by LoadAndWait and not passed to BackToMenuAfterFailure, which would
// only request the same scene again. The busy flag is cleared in both cases.
engine::Routine FlowControl::MenuRoutine() {
  auto& scenes = world().scenes();
  bool ok = true;
  co_await LoadAndWait(mainMenuScene, engine::LoadSceneMode::Single, false, &ok);
  co_await engine::nextFrame();
  if (engine::Scene* menu = scenes.getSceneByName(mainMenuScene)) scenes.setActiveScene(*menu);
  gameRunProcess = false;
  co_await engine::nextFrame();
}

}  // namespace game
