// Costs of the core: one frame over many components, instantiating a template, and
// loading a scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/core_types.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace {

// A component with almost no work of its own, so a frame over many of them mostly measures the
// engine's cost of reaching each one. The described "angle" field matches the key in the JSON
// written below.
struct Spinner : engine::Component {
  float angle = 0;
  void update() override { angle += world().time().deltaTime(); }
  static void describe(engine::TypeBuilder<Spinner>& t) { t.field("angle", &Spinner::angle); }
};

// Each benchmark calls this itself, because a filter may run any one of them alone. In a full run
// the registration is therefore repeated within one process.
void registerTypes() {
  engine::registerCoreTypes();
  engine::TypeRegistry::global().add<Spinner, engine::Component>("Spinner");
}

// A content folder under the temp folder with one template and one large scene.
std::filesystem::path makeContent() {
  auto dir = std::filesystem::temp_directory_path() / "marionette-bench-content";
  std::filesystem::create_directories(dir / "Templates");
  std::filesystem::create_directories(dir / "Scenes");
  {
    // 49 children plus the root make the 50 objects of the template benchmark.
    engine::Json children = engine::Json::array();
    for (int i = 0; i < 49; ++i)
      children.push_back({{"name", "Part" + std::to_string(i)},
                          {"position", {i, 0, 0}},
                          {"components", {{{"type", "Spinner"}, {"angle", i}}}}});
    engine::Json root = {{"object", {{"name", "Crate"}, {"children", children}}}};
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // world reads it.
    std::ofstream(dir / "Templates/Crate.json") << root.dump();
  }
  {
    // All 500 objects are roots with one Spinner each; the scene has no nesting.
    engine::Json objects = engine::Json::array();
    for (int i = 0; i < 500; ++i)
      objects.push_back({{"name", "Object" + std::to_string(i)},
                         {"position", {i, 0, 0}},
                         {"rotation", {0, i, 0}},
                         {"components", {{{"type", "Spinner"}, {"angle", i}}}}});
    std::ofstream(dir / "Scenes/Big.json") << engine::Json{{"objects", objects}}.dump();
  }
  return dir;
}

engine::WorldSettings settings() {
  engine::WorldSettings s;
  s.contentDir = makeContent();
  return s;
}

void BM_FrameOver10000Components(benchmark::State& state) {
  registerTypes();
  engine::World world(settings());
  // 100 groups of 100 items give 10,000 Spinners. The groups carry none, so they are left out of
  // the item count reported below.
  for (int i = 0; i < 100; ++i) {
    auto& parent = world.createObject("Group");
    for (int j = 0; j < 100; ++j) world.createObject("Item", &parent).addComponent<Spinner>();
  }
  // One frame runs untimed, to keep first-frame work out of the figure.
  world.runFrame(1.0f / 60);
  for (auto _ : state) world.runFrame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOver10000Components)->Unit(benchmark::kMicrosecond);

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
  registerTypes();
  engine::World world(settings());
  // Loaded once before the loop, so reading and parsing the file are not part of the instantiation
  // time.
  auto crate = world.assets().load<engine::ObjectTemplate>("Templates/Crate.json");
  for (auto _ : state) {
    engine::SceneObject& copy = engine::instantiate(world, *crate);
    // The timer stops around destroy, leaving just the making of the copy in the result.
    state.PauseTiming();
    world.destroy(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectScene(benchmark::State& state) {
  registerTypes();
  engine::World world(settings());
  for (auto _ : state) {
    // The scene file was written while the world was being set up, so the loop times loading
    // alone.
    engine::Scene& scene = world.scenes().loadScene("Big", engine::LoadSceneMode::Single);
    benchmark::DoNotOptimize(scene.rootCount());
  }
}
BENCHMARK(BM_Load500ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
