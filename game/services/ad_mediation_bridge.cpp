/*
 * Ties the mediation SDK's start to this component's life: creation subscribes and initialises,
 * destruction takes the subscription back.
 */
#include "game/services/ad_mediation_bridge.h"

#include "engine/sdk/sdk_services.h"

namespace game {

void AdMediationBridge::onCreate() {
  engine::SdkServices& sdk = engine::SdkServices::of(world());
  engine::IAdNetwork& ads = sdk.ads();
  // Subscribed before initialize() is called, so a completion reported during that call still
  // arrives.
  ads.initializationFinished.subscribe(this, &AdMediationBridge::OnSdkInitialized);
  subscribed_ = true;
  ads.setSdkKey(sdk.settings().adSdkKey);
  ads.setUserId("USER_ID");
  ads.initialize();
}

void AdMediationBridge::onDestroy() {
  if (subscribed_) engine::SdkServices::of(world()).ads().initializationFinished.unsubscribe(this, &AdMediationBridge::OnSdkInitialized);
  subscribed_ = false;
}

}  // namespace game
