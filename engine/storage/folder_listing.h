#pragma once
// The files and sub-folders of one folder, each sorted by name. Linux lists folder
// entries in no stable order, and the data index must come out the same on every
// machine, so listings are sorted.
#include <filesystem>
#include <vector>

namespace engine {

struct FolderListing {
  std::vector<std::filesystem::path> files;
  std::vector<std::filesystem::path> folders;  // symbolic links to folders are left out (no loops)
  // Anything else (a FIFO, a socket, a device, a dangling link) is skipped with a warning.
};

// Throws std::filesystem::filesystem_error when the folder cannot be read.
FolderListing listFolder(const std::filesystem::path& folder);

}  // namespace engine
