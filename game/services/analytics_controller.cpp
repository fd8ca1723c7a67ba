/*
 * The report methods fill an event record with values read at that moment and pass it to Report,
 * which turns it into JSON, hands it to the backend and, for level, stage and tutorial events,
 * flushes. ReadLevel, CurrentStageName, StageIndex and Connection supply the values and fall back
 * to defaults when their injected service is absent, so the report still goes out. No game value
 * is kept between reports, so a finish must be reported before the game data moves on to the next
 * level or stage.
 */
#include "game/services/analytics_controller.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sdk/sdk_services.h"
#include "game/composition/level_timer.h"
#include "game/composition/stage_timer.h"
#include "game/services/level_finish_event.h"
#include "game/services/level_start_event.h"
#include "game/services/log.h"
#include "game/services/reachability_controller.h"
#include "game/services/stage_finished_event.h"
#include "game/services/stage_start_event.h"
#include "game/services/tutorial_event.h"
#include "game/services/video_ads_available_event.h"
#include "game/services/video_ads_started_event.h"
#include "game/services/video_ads_watch_event.h"

namespace game {

namespace {
// Plain ASCII ranges: unlike the cctype functions they ignore the locale and accept negative char
// values.
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string AnalyticsController::LevelNameOf(const std::string& assetName, const std::string& id) {
  size_t begin = 0;
  while (begin < assetName.size() && !isDigit(assetName[begin])) ++begin;
  // Stops at the first character after the run, so later digits are ignored: "Bonus12b3" gives
  // begin 5, end 7 and "12".
  size_t end = begin;
  while (end < assetName.size() && isDigit(assetName[end])) ++end;
  // begin reaches the end only when no digit was found. An empty asset name takes this way too, so
  // without a level asset and id the result is "99_".
  const std::string digits = begin < assetName.size() ? assetName.substr(begin, end - begin) : "99";
  return digits + "_" + id;
}

std::string AnalyticsController::StageNameOf(const std::string& className) {
  std::string out;
  // Room for eight underscores; a name with more words only costs a reallocation.
  out.reserve(className.size() + 8);
  for (size_t i = 0; i < className.size(); ++i) {
    const char c = className[i];
    // i > 0 keeps an underscore from leading the name and makes the look back at i - 1 valid.
    if (isUpper(c) && i > 0) {
      const char before = className[i - 1];
      const bool afterLower = isLower(before);
      // "HTTPServer": the S starts the word Server after the capital P.
      const bool startsWordAfterCapital = isUpper(before) && i + 1 < className.size() && isLower(className[i + 1]);
      // A capital after a digit or an underscore meets neither condition: "Level2Boss" gives
      // "level2boss", and "Stage_One" gives "stage_one" without a doubled underscore.
      if (afterLower || startsWordAfterCapital) out += '_';
    }
    out += isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

void AnalyticsController::onCreate() {
  engine::ISocialSdk* social = &engine::SdkServices::of(world()).social();
  // An SDK that is already running needs only the activation; the initialisation and its callbacks
  // are skipped.
  if (social->isInitialized()) {
    social->activateApp();
    return;
  }
  // The callbacks may outlive this component: they hold the SDK and the world only.
  engine::World* w = &world();
  // The second callback stops game time when shown is false and sets the scale to 1 when it is
  // true, whatever the scale was before.
  social->initialize(
      [social] {
        // The callback carries no result, so success is read from the SDK itself.
        if (social->isInitialized())
          social->activateApp();
        else
          engine::Log::info("AnalyticsController: the social SDK failed to initialise");
      },
      [w](bool shown) { w->time().setTimeScale(shown ? 1.0f : 0.0f); });
}

engine::IAnalyticsBackend& AnalyticsController::Backend() const {
  return engine::SdkServices::of(world()).analytics();
}

// Takes one snapshot for a whole report. The player record and the level asset are checked
// separately: if only the record is missing, the numbers stay 0 but the name is still built from
// the asset.
AnalyticsController::LevelValues AnalyticsController::ReadLevel() const {
  LevelValues v;
  std::string assetName, id;
  if (_gameDataControl) {
    if (auto prefs = _gameDataControl->GetPlayerPrefsData()) {
      v.number = prefs->level_number;
      v.loop = prefs->level_loop;
      v.count = prefs->level_count;
    }
    if (auto asset = _gameDataControl->GetCurrentLevelAsset()) {
      assetName = asset->name;
      id = asset->Id();
    }
  }
  v.name = LevelNameOf(assetName, id);
  return v;
}

std::string AnalyticsController::CurrentStageName() const {
  return _gameDataControl ? StageNameOf(_gameDataControl->GetCurrentStageName()) : std::string();
}

// Counts from zero; the stage events add 1. Without the game data service it is 0, so such an
// event carries stage number 1.
int32_t AnalyticsController::StageIndex() const {
  return _gameDataControl ? _gameDataControl->GetCurrentLevelStageIndex() : 0;
}

// A missing reachability controller counts as no connection.
bool AnalyticsController::Connection() const {
  return _reachabilityController && _reachabilityController->CheakReachabilty();
}

void AnalyticsController::Report(const std::string& eventName, const AnalyticsEvent& event, bool flush) {
  const std::string json = event.JSON();
  engine::IAnalyticsBackend& backend = Backend();
  backend.reportEvent(eventName, json);
  // Comes after reportEvent so that the flush covers the event just handed over.
  if (flush) backend.flush();
  Log::Debug("Analytics", eventName + ": {0}", json);
}

void AnalyticsController::LevelStart() {
  const LevelValues level = ReadLevel();
  LevelStartEvent e;
  e.level_number = level.number;
  e.level_name = level.name;
  e.level_loop = level.loop;
  e.level_count = level.count;
  e.level_diff = "default";
  e.level_random = 0;
  e.level_type = "normal";
  e.game_mode = "classic";
  Report("level_start", e, true);
}

void AnalyticsController::LevelFinish(LevelFinishReason finishReason, int32_t timeFromStart) {
  const LevelValues level = ReadLevel();
  LevelFinishEvent e;
  e.level_number = level.number;
  e.level_name = level.name;
  e.level_loop = level.loop;
  e.level_count = level.count;
  e.result = NameOf(finishReason);
  e.time = timeFromStart;
  // Progress comes from the game data service, not from the timer or the finish reason.
  e.progress = _gameDataControl ? _gameDataControl->GetCurrentLevelStageProgress() : 0;
  // LevelFinishEvent does not derive from LevelStartEvent and its texts start empty, so these
  // constants have to be set here to match the start event.
  e.level_diff = "default";
  e.level_random = 0;
  e.level_type = "normal";
  e.game_mode = "classic";
  e.continue_event = 0;
  Report("level_finish", e, true);
}

void AnalyticsController::LevelFinish(LevelFinishReason finishReason, const LevelTimer& levelTimer) {
  LevelFinish(finishReason, levelTimer.TimeFromStart());
}

namespace {
// A template because stage_number is declared separately in the start and finish records; their
// common base LevelStartEvent does not have it.
template <typename Event>
void fillStage(Event& e, int32_t number, int32_t levelNumber, const std::string& levelName, int32_t loop,
               int32_t count) {
  e.level_number = levelNumber;
  e.level_name = levelName;
  e.level_loop = loop;
  e.level_count = count;
  e.level_diff = "default";
  e.level_random = 0;
  e.level_type = "normal";
  e.game_mode = "classic";
  e.stage_number = number;
}
}  // namespace

void AnalyticsController::StageStart() {
  const LevelValues level = ReadLevel();
  StageStartEvent e;
  // Stages are reported from 1: index 0 goes out as stage_number 1.
  fillStage(e, StageIndex() + 1, level.number, level.name, level.loop, level.count);
  e.stage_name = CurrentStageName();
  e.stage_count = _gameDataControl ? _gameDataControl->GetStageCount() : 0;
  Report("stage_start", e, true);
}

void AnalyticsController::StageFinished(int32_t timeFromStart, StageFinishedReason stageFinishedReason) {
  const LevelValues level = ReadLevel();
  StageFinishedEvent e;
  fillStage(e, StageIndex() + 1, level.number, level.name, level.loop, level.count);
  e.stage_name = CurrentStageName();
  e.stage_count = _gameDataControl ? _gameDataControl->GetStageCount() : 0;
  e.result = NameOf(stageFinishedReason);
  e.time = timeFromStart;
  Report("stage_finish", e, true);
}

void AnalyticsController::StageFinished(const StageTimer& stageTimer, StageFinishedReason stageFinishedReason) {
  StageFinished(stageTimer.TimeFromStart(), stageFinishedReason);
}

// Carries the step name alone; no level or stage is read.
void AnalyticsController::TutorialPassed(const std::string& type) {
  TutorialEvent e;
  e.step_name = type;
  Report("tutorial", e, true);
}

void AnalyticsController::VideoAdsAvailable(VideoAdType adType, VideoAdPlacement adPlacement,
                                            VideoAdLoadResult asResult) {
  VideoAdsAvailableEvent e;
  e.ad_type = NameOf(adType);
  e.placement = NameOf(adPlacement);
  e.result = NameOf(asResult);
  e.connection = Connection();
  // Advertisement events are not flushed here; when they are sent is left to the backend.
  Report("video_ads_available", e, false);
}

void AnalyticsController::VideoAdsStarted(VideoAdType adType, VideoAdPlacement adPlacement,
                                          VideoAdLoadResult asResult) {
  VideoAdsStartedEvent e;
  e.ad_type = NameOf(adType);
  e.placement = NameOf(adPlacement);
  e.result = NameOf(asResult);
  e.connection = Connection();
  Report("video_ads_started", e, false);
}

void AnalyticsController::VideoAdsWatch(VideoAdType adType, VideoAdPlacement adPlacement,
                                        VideoAdCallbackResult adResult) {
  const LevelValues level = ReadLevel();
  VideoAdsWatchEvent e;
  e.ad_type = NameOf(adType);
  e.placement = NameOf(adPlacement);
  e.result = NameOf(adResult);
  e.connection = Connection();
  e.level_number = level.number;
  e.level_name = level.name;
  e.level_count = level.count;
  e.level_diff = "default";
  e.level_loop = level.loop;
  e.level_random = 0;
  e.level_type = "normal";
  // On the first stage a rewarded video reports stage_number 0 where stage_start reports 1; allow
  // for this when comparing the two.
  if (adType == VideoAdType::rewarded) {
    e.stage_number = StageIndex();  // the index itself, not + 1 as in the stage events
    e.stage_name = CurrentStageName();
  } else {
    // -1 cannot be mistaken for a stage, since 0 is already the first stage's index.
    e.stage_number = -1;
    e.stage_name = "";
  }
  Report("video_ads_watch", e, false);
}

}  // namespace game
