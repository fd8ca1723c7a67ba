#include "engine/storage/folder_listing.h"

#include <algorithm>

namespace engine {

FolderListing listFolder(const std::filesystem::path& folder) {
  FolderListing out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_symlink() && entry.is_directory()) continue;
    if (entry.is_directory()) out.folders.push_back(entry.path());
    else if (entry.is_regular_file()) out.files.push_back(entry.path());
  }
  auto byName = [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.filename().string() < b.filename().string();
  };
  std::sort(out.files.begin(), out.files.end(), byName);
  std::sort(out.folders.begin(), out.folders.end(), byName);
  return out;
}

}  // namespace engine
