/*
 * Delegates reading to readRegularFile and name splitting to std::filesystem::path.
 */
#include "engine/storage/text_file.h"

#include "engine/core/json_text.h"

namespace engine {

std::string readAllText(const std::filesystem::path& path) { return readRegularFile(path); }

// Drops only the last extension: "a.b.json" gives "a.b".
std::string fileNameWithoutExtension(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace engine
