#pragma once
// Replacing a file so that it is never seen truncated or empty: the new text goes to a
// temporary file in the same folder, is flushed to the disk, and is then renamed over
// the old file (a rename within one file system is atomic). After a crash or a full
// disk the old file is still there, whole; at worst a stray "<name>.<n>.tmp" remains,
// which no ".json" listing picks up.
#include <filesystem>
#include <string_view>

namespace engine {

// Throws std::system_error naming the path when the text cannot be written; the old
// file, if any, is then left as it was and the temporary file is removed.
void writeTextAtomic(const std::filesystem::path& path, std::string_view text);

}  // namespace engine
