/*
 * Picks the data folder from the environment; an unset or empty variable falls through to the next
 * choice. Nothing is created.
 */
#include "engine/core/app_paths.h"

#include <cstdlib>

namespace engine {

std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "marionette";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/marionette";
  return std::filesystem::current_path() / "marionette-data";
}

}  // namespace engine
