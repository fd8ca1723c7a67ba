#pragma once
// Writing a default progress record where none can be read.
#include <stdexcept>
#include <string>

#include "game/data/serializable_object.h"

namespace game {

// "<persistent data folder>/GameData/Data/<className>/<fileName>.json".
std::string progressRecordPath(const std::string& persistentDataPath, const std::string& className,
                               const std::string& fileName);

// True when `fileName` can name a file inside its class folder (not empty, no "/",
// not "." or "..").
bool isPlainFileName(const std::string& fileName);

// A saved record that is there but cannot be read (permission denied, an I/O error,
// not a regular file). Start-up stops with this message and changes nothing.
class UnreadableRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `record` (in the Save format, crash-safe) to `path` unless a file holding at
// least one readable record of the same class is there. A file that was read whole
// but is damaged (does not parse, or does not fit the record) is kept beside it as
// "<path>.corrupt" (or ".corrupt.1", ".corrupt.2", ...: an earlier copy is never
// replaced) and named in the log before the default replaces it, so a damaged save
// never leaves the player without a record and is never thrown away. A file that
// cannot be read throws UnreadableRecordError and is left alone. Returns true when it
// wrote the file.
bool writeDefaultRecordIfMissing(const SerializableObject& record, const std::string& path);

}  // namespace game
