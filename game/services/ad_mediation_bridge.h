#pragma once
// Starts the ad-mediation SDK when the application starts: subscribes to its
// initialisation-finished event, gives it the key from the SDK settings and the user
// identifier "USER_ID", and starts its initialisation.
#include "engine/core/component.h"

namespace game {

class AdMediationBridge : public engine::Component {
 public:
  void onCreate() override;
  void onDestroy() override;

 private:
  void OnSdkInitialized() {}
  bool subscribed_ = false;
};

}  // namespace game
