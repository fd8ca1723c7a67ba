#pragma once
// Reading whole text files, and the file-name helpers the data stores use.
#include <filesystem>
#include <string>

namespace engine {

// The whole file as bytes; throws std::system_error naming the path when it cannot be read.
std::string readAllText(const std::filesystem::path& path);

// "Data/Level1.json" -> "Level1".
std::string fileNameWithoutExtension(const std::string& path);

}  // namespace engine
