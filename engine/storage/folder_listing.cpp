/*
 * Sorts one folder's direct entries into files and sub-folders without descending into them.
 */
#include "engine/storage/folder_listing.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

FolderListing listFolder(const std::filesystem::path& folder) {
  FolderListing out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The error-code forms: a link loop or a dangling link is skipped, not thrown.
    std::error_code ec;
    const bool folderEntry = entry.is_directory(ec);
    // is_directory follows links, so a link to a folder passes both tests and is skipped, while a
    // link to a regular file is listed as a file.
    if (entry.is_symlink(ec) && folderEntry) continue;
    if (folderEntry) out.folders.push_back(entry.path());
    else if (entry.is_regular_file(ec)) out.files.push_back(entry.path());
    else Log::warning("Skipping {0}: not a regular file or folder", entry.path().string());
  }
  // Compares characters, not numbers: "Level10" comes before "Level2".
  auto byName = [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.filename().string() < b.filename().string();
  };
  std::sort(out.files.begin(), out.files.end(), byName);
  std::sort(out.folders.begin(), out.folders.end(), byName);
  return out;
}

}  // namespace engine
