// Animation clips and animator controllers; the controller's states may name the
// fixed clip in the folder, the input itself read as a clip, or anything else.
#include <exception>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/assets.h"
#include "fuzz_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchContent content = [] {
    fuzz::ScratchContent c;
    c.write("Animation/Clips/Walk.json", R"({"length": 1, "loop": true, "curves": [{"bone": "Hips", "property": "rotation",
        "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]})");
    return c;
  }();
  static auto world = [] {
    auto w = content.world();
    engine::registerAnimationTypes();
    engine::registerAnimationLoaders(w->assets());
    return w;
  }();
  content.write("Animation/F.json", fuzz::text(data, size));
  try {
    world->assets().load<engine::AnimationClip>("Animation/F.json");
  } catch (const std::exception&) {
  }
  world->assets().clearCache();
  try {
    world->assets().load<engine::AnimatorController>("Animation/F.json");
  } catch (const std::exception&) {
  }
  world->assets().clearCache();
  return 0;
}
