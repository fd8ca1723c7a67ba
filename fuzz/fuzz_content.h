#pragma once
// Shared by the fuzz targets: a scratch content folder (made once per process, removed
// at exit) holding fixed helper files, and a world on it. Each input is written to a
// file of that folder and loaded through the same path the game uses, so the depth
// limit, the path checks and the file reading are fuzzed with the loader.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/core_types.h"
#include "engine/core/world.h"

namespace fuzz {

class ScratchContent {
 public:
  ScratchContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marionette-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
  }
  ~ScratchContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }
  void write(const std::string& relative, std::string_view text) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  // A world on the folder, with the core component types.
  std::unique_ptr<engine::World> world() const {
    engine::registerCoreTypes();
    engine::WorldSettings settings;
    settings.contentDir = root_;
    settings.dataDir = root_ / "data";
    return std::make_unique<engine::World>(settings);
  }

 private:
  std::filesystem::path root_;
};

inline std::string_view text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
