// Input scripts (--script files).
#include <exception>

#include "engine/input/input_script.h"
#include "fuzz_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchContent content;
  content.write("script.json", fuzz::text(data, size));
  // A script rejected with a standard exception is an accepted outcome; anything else thrown
  // leaves the function.
  try {
    engine::loadInputScript(content.root() / "script.json", {"level"});
  } catch (const std::exception&) {
  }
  return 0;
}
