#pragma once
// Reading whole text files, and the file-name helpers the data stores use.
#include <filesystem>
#include <string>

namespace engine {

// The whole file as bytes; throws std::system_error naming the path when it cannot be
// read or is not a regular file (a FIFO or a folder is refused, never waited on).
std::string readAllText(const std::filesystem::path& path);

// "Data/Level1.json" -> "Level1".
std::string fileNameWithoutExtension(const std::string& path);

}  // namespace engine
