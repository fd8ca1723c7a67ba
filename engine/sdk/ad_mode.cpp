/*
 * Converts ad modes to and from their text spelling. The match is exact and case-sensitive, so
 * "Watched" gives nothing.
 */
#include "engine/sdk/ad_mode.h"

namespace engine {

std::optional<AdMode> parseAdMode(std::string_view text) {
  if (text == "watched") return AdMode::Watched;
  if (text == "not_available") return AdMode::NotAvailable;
  if (text == "canceled") return AdMode::Canceled;
  return std::nullopt;
}

const char* adModeName(AdMode mode) {
  switch (mode) {
    case AdMode::Watched: return "watched";
    case AdMode::NotAvailable: return "not_available";
    case AdMode::Canceled: return "canceled";
  }
  // Reached only by a value outside the enumeration, such as a cast integer.
  return "watched";
}

}  // namespace engine
