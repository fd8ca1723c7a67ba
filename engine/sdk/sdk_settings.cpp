/*
 * Turns the settings file into an SdkSettings, starting from the defaults and overwriting only the
 * keys present. loadSdkSettings reads and parses the text, and parseSdkSettings checks it through
 * one Reader for the top level and another for the "ads" object. The first bad value throws, so a
 * caller never receives partly read settings.
 */
#include "engine/sdk/sdk_settings.h"

#include <cctype>
#include <system_error>

#include "engine/core/content_error.h"
#include "engine/core/json.h"
#include "engine/core/json_text.h"

namespace engine {

namespace {

// Reads optional, typed keys of one JSON object. An absent key leaves `out` untouched, which is
// how defaults survive. The object is held by reference and must outlive the reader.
class Reader {
 public:
  Reader(const Json& object, std::string file, std::string prefix)
      : object_(object), file_(std::move(file)), prefix_(std::move(prefix)) {}

  // The prefix gives the full path of a nested field: "ads." and "mode" are reported as
  // "ads.mode". Callers rely on this never returning.
  [[noreturn]] void fail(const std::string& key, const std::string& what) const {
    throwContentError(ContentLocation{file_, "", "", prefix_ + key}, what);
  }
  void text(const char* key, std::string& out) const {
    // Must come first: operator[] on a const JSON object requires the key to exist.
    if (!object_.contains(key)) return;
    if (!object_[key].is_string()) fail(key, "expected a text");
    out = object_[key].get<std::string>();
  }
  void flag(const char* key, bool& out) const {
    if (!object_.contains(key)) return;
    if (!object_[key].is_boolean()) fail(key, "expected true or false");
    out = object_[key].get<bool>();
  }
  void seconds(const char* key, double& out) const {
    if (!object_.contains(key)) return;
    // The type is tested before the conversion, so a text value is reported as a content error
    // naming the field. 0 is accepted, -0.5 is not.
    if (!object_[key].is_number() || object_[key].get<double>() < 0) fail(key, "expected seconds >= 0");
    out = object_[key].get<double>();
  }
  void integer(const char* key, int& out) const {
    if (!object_.contains(key)) return;
    // A number written as 1.0 is stored as floating point and is refused here.
    if (!object_[key].is_number_integer()) fail(key, "expected a whole number");
    out = object_[key].get<int>();
  }

 private:
  const Json& object_;
  std::string file_;
  std::string prefix_;
};

}  // namespace

bool isAdUnitId(const std::string& text) {
  if (text.size() != kAdUnitIdLength) return false;
  // The cast matters because isxdigit is undefined for negative char values, which non-ASCII bytes
  // can be.
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

SdkSettings parseSdkSettings(const Json& document, const std::string& fileName) {
  SdkSettings s;
  // Without this check an array or a number would contain none of the keys and pass silently as
  // all defaults.
  if (!document.is_object()) throwContentError(ContentLocation{fileName, "", "", ""}, "expected a JSON object");
  Reader top(document, fileName, "");
  top.text("adSdkKey", s.adSdkKey);
  // An empty text passes and means the same as an absent key; the unit identifiers below follow
  // this rule too.
  if (!s.adSdkKey.empty() && s.adSdkKey.size() != kAdSdkKeyLength)
    top.fail("adSdkKey", "expected " + std::to_string(kAdSdkKeyLength) + " characters, found " +
                             std::to_string(s.adSdkKey.size()));
  top.text("interstitialAdUnitId", s.interstitialAdUnitId);
  if (!s.interstitialAdUnitId.empty() && !isAdUnitId(s.interstitialAdUnitId))
    top.fail("interstitialAdUnitId", "expected 16 hexadecimal characters");
  top.text("rewardAdUnitId", s.rewardAdUnitId);
  if (!s.rewardAdUnitId.empty() && !isAdUnitId(s.rewardAdUnitId))
    top.fail("rewardAdUnitId", "expected 16 hexadecimal characters");
  top.flag("networkReachable", s.networkReachable);
  top.flag("socialSdkInitialises", s.socialSdkInitialises);

  if (document.contains("ads")) {
    const Json& ads = document["ads"];
    if (!ads.is_object()) top.fail("ads", "expected an object");
    Reader r(ads, fileName, "ads.");
    std::string mode;
    r.text("mode", mode);
    // An empty mode counts as not given and keeps the script's default.
    if (!mode.empty()) {
      auto parsed = parseAdMode(mode);
      if (!parsed) r.fail("mode", "expected watched, not_available or canceled, found '" + mode + "'");
      // Dereferencing is valid only because fail() throws when nothing was parsed.
      s.ads.mode = *parsed;
    }
    r.seconds("initDelay", s.ads.initDelay);
    r.seconds("loadDelay", s.ads.loadDelay);
    r.seconds("displayDelay", s.ads.displayDelay);
    r.seconds("watchDuration", s.ads.watchDuration);
    r.seconds("cancelDelay", s.ads.cancelDelay);
    r.flag("clicks", s.ads.clicks);
    r.flag("failsToDisplay", s.ads.failsToDisplay);
    r.text("rewardLabel", s.ads.rewardLabel);
    r.integer("rewardAmount", s.ads.rewardAmount);
  }
  return s;
}

SdkSettings loadSdkSettings(const std::filesystem::path& contentDir) {
  const std::filesystem::path path = contentDir / kSdkSettingsFile;
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return SdkSettings{};
  std::string text;
  try {
    text = readRegularFile(path);
  } catch (const std::system_error& ex) {
    // Rethrown as ContentError so that an unreadable file reaches callers as the same type as a
    // bad value.
    throw ContentError(std::string(kSdkSettingsFile) + ": " + ex.what());
  }
  return parseSdkSettings(parseJson(text, kSdkSettingsFile), kSdkSettingsFile);
}

}  // namespace engine
