#pragma once
// Where the application keeps things: the content folder it ships with, the
// streaming-assets folder inside it (read-only data), and the persistent data folder.
#include <filesystem>

namespace engine {

struct AppPaths {
  std::filesystem::path content;
  std::filesystem::path persistentData;
  std::filesystem::path streamingAssets() const { return content / "StreamingAssets"; }
};

// $XDG_DATA_HOME/marionette, else ~/.local/share/marionette, else ./marionette-data.
std::filesystem::path defaultDataDir();

}  // namespace engine
