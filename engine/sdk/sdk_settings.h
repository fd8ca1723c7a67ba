#pragma once
// The service SDKs' settings of a deployed game, read from the content folder's
// "Settings/sdk.json" (every key optional):
//
//   {
//     "adSdkKey": "<86 characters issued by the ad-mediation service>",
//     "interstitialAdUnitId": "<16 hexadecimal characters>",
//     "rewardAdUnitId": "<16 hexadecimal characters>",
//     "ads": {"mode": "watched", "initDelay": 0, "loadDelay": 0.5, "displayDelay": 0.2,
//             "watchDuration": 1.0, "cancelDelay": 0.3, "clicks": false,
//             "failsToDisplay": false, "rewardLabel": "reward", "rewardAmount": 1},
//     "networkReachable": true,
//     "socialSdkInitialises": true
//   }
//
// "ads" scripts the ad-network stand-in; the command line's `--ads` overrides its mode.
#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "engine/sdk/stand_in_ad_network.h"

namespace engine {

inline constexpr const char* kSdkSettingsFile = "Settings/sdk.json";
inline constexpr size_t kAdSdkKeyLength = 86;
inline constexpr size_t kAdUnitIdLength = 16;

struct SdkSettings {
  std::string adSdkKey;
  std::string interstitialAdUnitId;
  std::string rewardAdUnitId;
  AdNetworkScript ads;
  bool networkReachable = true;
  bool socialSdkInitialises = true;
};

// Reads the settings; a missing file gives the defaults above with empty key and unit
// identifiers. Throws ContentError naming the file and the field when a value is of
// the wrong type or shape (a key that is not 86 characters, a unit identifier that is
// not 16 hexadecimal characters, an unknown mode, a negative delay).
SdkSettings loadSdkSettings(const std::filesystem::path& contentDir);
SdkSettings parseSdkSettings(const Json& document, const std::string& fileName);

bool isAdUnitId(const std::string& text);

}  // namespace engine
