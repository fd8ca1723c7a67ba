#pragma once
// Replacing a file so that it is never seen truncated or empty: the new text goes to a
// temporary file in the same folder, is flushed to the disk, and is then renamed over
// the old file (a rename within one file system is atomic). After a crash or a full
// disk the old file is still there, whole; at worst a stray "<name>.<pid>-<n>.tmp"
// remains, which no ".json" listing picks up and the next start removes.
#include <filesystem>
#include <string_view>

namespace engine {

// Throws std::system_error naming the path when the text cannot be written; the old
// file, if any, is then left as it was and the temporary file is removed.
void writeTextAtomic(const std::filesystem::path& path, std::string_view text);

// Removes, below `folder`, the temporary files "<name>.<pid>-<n>.tmp" that writers
// killed in the middle of a write left behind (those whose process no longer runs).
// Returns how many it removed; each is named in a warning.
int removeStaleTemporaries(const std::filesystem::path& folder);

// The points of a write a crash test may stop the process at (see setWriteStepHook).
enum class WriteStep { TemporaryCreated, TemporaryWritten, Replaced };
using WriteStepHook = void (*)(const std::filesystem::path& path, WriteStep step);
// Crash tests only: `hook` runs at every step of every write of this process (null: none).
void setWriteStepHook(WriteStepHook hook);

}  // namespace engine
