#pragma once
// The command line of `marionette`. Bad usage is reported, never guessed at.
#include <optional>
#include <string>
#include <vector>

#include "game/composition/game_options.h"

namespace app {

struct ParsedCommandLine {
  game::GameOptions options;
  bool showHelp = false;
  bool showVersion = false;
  bool check = false;  // --check: load every asset of the content folder, print every error
  std::string error;  // non-empty: bad usage
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usage();
std::string version();

}  // namespace app
