#pragma once
// Reports the player's progress and the advertisements to the analytics SDK: one named
// event per report, carrying one flat JSON object (see the event records), followed by
// a flush for the progress events. Every report also goes to the logging facade's
// debug level under the tag "Analytics". Starts the social SDK at creation.
//
// Values read at the moment of each report: level number, loop and count from the
// player record; the level name (LevelNameOf) from the current level asset; the stage
// from the game data service; the connection from the reachability controller.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "game/data/i_game_data_control.h"
#include "game/services/reachability_controller.h"
#include "game/services/level_finish_reason.h"
#include "game/services/stage_finished_reason.h"
#include "game/services/video_ad_callback_result.h"
#include "game/services/video_ad_load_result.h"
#include "game/services/video_ad_placement.h"
#include "game/services/video_ad_type.h"

namespace engine {
class IAnalyticsBackend;
}

namespace game {

class AnalyticsEvent;
class LevelTimer;
class StageTimer;

class AnalyticsController : public engine::Component {
 public:
  IGameDataControl* _gameDataControl = nullptr;
  ReachabilityController* _reachabilityController = nullptr;

  static void describe(engine::TypeBuilder<AnalyticsController>& t) {
    t.inject("_gameDataControl", &AnalyticsController::_gameDataControl);
    t.inject("_reachabilityController", &AnalyticsController::_reachabilityController);
  }

  void onCreate() override;

  void LevelStart();
  // `time` is the timer's TimeFromStart (seconds within the current minute).
  void LevelFinish(LevelFinishReason finishReason, const LevelTimer& levelTimer);
  void LevelFinish(LevelFinishReason finishReason, int32_t timeFromStart);
  void StageStart();
  void StageFinished(const StageTimer& stageTimer, StageFinishedReason stageFinishedReason);
  void StageFinished(int32_t timeFromStart, StageFinishedReason stageFinishedReason);
  void TutorialPassed(const std::string& type);
  void VideoAdsAvailable(VideoAdType adType, VideoAdPlacement adPlacement, VideoAdLoadResult asResult);
  void VideoAdsStarted(VideoAdType adType, VideoAdPlacement adPlacement, VideoAdLoadResult asResult);
  void VideoAdsWatch(VideoAdType adType, VideoAdPlacement adPlacement, VideoAdCallbackResult adResult);

  // The first run of decimal digits of the asset name (or "99" when it has none), "_",
  // the level id: "Level 7" with id "Noir" gives "7_Noir"; digits are kept as found.
  static std::string LevelNameOf(const std::string& assetName, const std::string& id);
  // A class name as lower-case words joined by "_": ActorTempleFirstLever gives
  // actor_temple_first_lever, HTTPServer gives http_server.
  static std::string StageNameOf(const std::string& className);

 private:
  struct LevelValues {
    int32_t number = 0;
    int32_t loop = 0;
    int32_t count = 0;
    std::string name;
  };
  LevelValues ReadLevel() const;
  std::string CurrentStageName() const;
  int32_t StageIndex() const;
  bool Connection() const;
  void Report(const std::string& eventName, const AnalyticsEvent& event, bool flush);
  engine::IAnalyticsBackend& Backend() const;
};

}  // namespace game
