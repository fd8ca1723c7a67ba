// Scenes and the object builder: the input is a scene file. Templates in the folder
// include themselves, each other and a missing file, so references to them reach the
// cycle and path checks. Loading may fail; it may not crash, hang or leak.
#include <exception>

#include "engine/core/scene_manager.h"
#include "fuzz_content.h"

namespace {

const fuzz::ScratchContent& content() {
  static const fuzz::ScratchContent folder = [] {
    fuzz::ScratchContent c;
    c.write("Templates/Self.json", R"({"object": {"name": "S", "children": [{"template": "Templates/Self.json"}]}})");
    c.write("Templates/A.json", R"({"object": {"name": "A", "children": [{"template": "Templates/B.json"}]}})");
    c.write("Templates/B.json", R"({"object": {"name": "B", "children": [{"template": "Templates/A.json"}]}})");
    c.write("Templates/Box.json", R"({"object": {"name": "Box", "position": [1, 2, 3], "children": [{"name": "Lid"}]}})");
    return c;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto world = content().world();
  content().write("Scenes/F.json", fuzz::text(data, size));
  try {
    world->scenes().checkSceneFile("Scenes/F.json");
  } catch (const std::exception&) {
  }
  world->assets().clearCache();
  return 0;
}
