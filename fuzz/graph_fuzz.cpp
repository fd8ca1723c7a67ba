// Graph assets: nodes, ports, edges and parameters read from the input.
#include <exception>

#include "engine/core/assets.h"
#include "engine/graph/graph_asset.h"
#include "fuzz_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchContent content;
  // The graph support is installed once, on the world that later inputs share.
  static auto world = [] {
    auto w = content.world();
    engine::installGraphs(*w);
    return w;
  }();
  content.write("Graphs/G.json", fuzz::text(data, size));
  try {
    world->assets().load<engine::GraphAsset>("Graphs/G.json");
  } catch (const std::exception&) {
  }
  // Each input reuses the same path, so a cached asset must not outlive its run.
  world->assets().clearCache();
  return 0;
}
