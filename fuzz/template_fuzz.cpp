// Templates: the input is a template file that a fixed scene places twice (and that may
// name itself or the other templates); it is also instantiated on its own.
#include <exception>

#include "engine/core/assets.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "fuzz_content.h"

namespace {

const fuzz::ScratchContent& content() {
  static const fuzz::ScratchContent folder = [] {
    fuzz::ScratchContent c;
    c.write("Scenes/Host.json", R"({"objects": [{"name": "Empty"}, {"template": "Templates/T.json", "name": "One"},
        {"template": "Templates/T.json", "position": [0, 1, 0]}]})");
    c.write("Scenes/Empty.json", R"({"objects": []})");
    c.write("Templates/Other.json", R"({"object": {"name": "O", "children": [{"template": "Templates/T.json"}]}})");
    return c;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto world = [] {
    auto w = content().world();
    w->scenes().loadScene("Empty");  // the scene copies go to
    return w;
  }();
  content().write("Templates/T.json", fuzz::text(data, size));
  world->assets().clearCache();
  try {
    world->scenes().checkSceneFile("Scenes/Host.json");
  } catch (const std::exception&) {
  }
  try {
    auto asset = world->assets().load<engine::ObjectTemplate>("Templates/T.json");
    engine::SceneObject& copy = engine::instantiate(*world, *asset);
    world->destroyImmediate(copy);
  } catch (const std::exception&) {
  }
  world->assets().clearCache();
  return 0;
}
