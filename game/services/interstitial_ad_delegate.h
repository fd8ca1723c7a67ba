#pragma once
// The interstitial requester: told once how the advertisement ended.
#include <functional>

#include "game/services/video_ad_callback_result.h"

namespace game {

using InterstitialAdDelegate = std::function<void(VideoAdCallbackResult callback)>;

}  // namespace game
