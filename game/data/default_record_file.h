#pragma once
// Writing a default progress record where none can be read.
#include <string>

#include "game/data/serializable_object.h"

namespace game {

// "<persistent data folder>/GameData/Data/<className>/<fileName>.json".
std::string progressRecordPath(const std::string& persistentDataPath, const std::string& className,
                               const std::string& fileName);

// True when `fileName` can name a file inside its class folder (not empty, no "/",
// not "." or "..").
bool isPlainFileName(const std::string& fileName);

// Writes `record` (in the Save format, crash-safe) to `path` unless a file holding at
// least one readable record of the same class is there. A file that is there but
// cannot be read is kept beside it as "<path>.corrupt" and named in the log before
// the default replaces it, so a damaged save never leaves the player without a
// record and is never silently thrown away. Returns true when it wrote the file.
bool writeDefaultRecordIfMissing(const SerializableObject& record, const std::string& path);

}  // namespace game
