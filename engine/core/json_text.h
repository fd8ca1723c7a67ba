#pragma once
// Reading JSON text from files safely: every loader goes through these two functions.
//
// A document nested deeper than kMaxJsonDepth arrays and objects is refused before any
// of it is built (deep nesting would overflow the stack in code that walks the tree),
// and every fault of the text (syntax, a number too large for a double such as 1e400)
// becomes a ContentError naming the file.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

// The deepest nesting of arrays and objects a JSON document may have.
inline constexpr int kMaxJsonDepth = 512;

// The whole text of a regular file. Throws std::system_error naming the path when the
// file cannot be opened or read, or is not a regular file (a folder, a FIFO, a device):
// those are opened without blocking and refused, so a FIFO never stalls the game.
std::string readRegularFile(const std::filesystem::path& path);

// The deepest nesting of arrays and objects in `text`, counted without parsing (strings
// are skipped); stops counting once `limit` is exceeded and returns limit + 1.
int jsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

// Parses `text`; throws ContentError "<file>: ..." when it is nested too deeply or is
// not valid JSON.
Json parseJson(std::string_view text, const std::string& file);

}  // namespace engine
