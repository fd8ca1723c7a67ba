/*
 * Completes initialisation inside the call and keeps `onHideGame` for later requests.
 */
#include "engine/sdk/stand_in_social_sdk.h"

namespace engine {

void StandInSocialSdk::initialize(std::function<void()> onComplete, std::function<void(bool shown)> onHideGame) {
  ++initializeCalls_;
  onHideGame_ = std::move(onHideGame);
  if (initialises_) initialized_ = true;
  // Called last, so the callback already sees the final isInitialized.
  if (onComplete) onComplete();
}

void StandInSocialSdk::requestGameShown(bool shown) {
  if (onHideGame_) onHideGame_(shown);
}

}  // namespace engine
