#pragma once
// The rewarded-video requester: told `watched` (give the reward) or `not_available`.
#include <functional>

#include "game/services/video_ad_callback_result.h"

namespace game {

using RewardAdDelegate = std::function<void(VideoAdCallbackResult callback)>;

}  // namespace game
