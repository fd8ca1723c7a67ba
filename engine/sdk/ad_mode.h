#pragma once
// How the ad-network stand-in answers (command line `--ads`):
//   watched        loads succeed; a shown advertisement plays to its end (rewarded: reward given)
//   not_available  every load fails, so nothing is ever ready
//   canceled       loads succeed; a shown advertisement is closed early (rewarded: no reward)
#include <optional>
#include <string_view>

namespace engine {

enum class AdMode { Watched = 0, NotAvailable = 1, Canceled = 2 };

// "watched", "not_available", "canceled"; anything else gives nothing.
std::optional<AdMode> parseAdMode(std::string_view text);
const char* adModeName(AdMode mode);

}  // namespace engine
