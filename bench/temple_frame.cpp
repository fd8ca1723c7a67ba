// The temple level. `BM_TempleLevelFrame`: one full headless frame while the shipped
// win script plays (`content/Scripts/win-temple.json`): the quest line, the fog of war
// recomputed every 0.1 s, the torch's flicker, the light beam's rays once the gem is in
// place, the puppet, physics and animation, no drawing. The game is booted from the menu
// with `--level Temple`; 2.5 s are played before the timed frames, which run from the
// lever through the torch, the gem and the shield to the lit final gem (20 s).
// Aim: at most 2 ms a frame on one core.
//
// `BM_FogUpdate/N`: one recomputation of the temple's fog plane (its 2117 vertices, from
// `content/Meshes/TempleFogPlane.json`) with N fog-clearing units; the level has at most
// five. Counter `vertex_units`: the distance evaluations per recomputation.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/json_text.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/composition/game_application.h"
#include "game/composition/game_options.h"
#include "game/composition/game_types.h"
#include "game/levels/temple/fow_script.h"
#include "game/levels/temple/fow_unit.h"

namespace {

namespace fs = std::filesystem;

void BM_TempleLevelFrame(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("marionette-bench-temple-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  {
    game::GameOptions options;
    options.headless = true;
    options.contentDir = fs::path(MARIONETTE_SOURCE_DIR) / "content";
    options.dataDir = data;
    options.scriptFile = fs::path(MARIONETTE_SOURCE_DIR) / "content/Scripts/win-temple.json";
    options.levelId = "Temple";
    game::GameApplication app(options);
    app.runFrames(150);  // menu, loading, the first seconds in the level
    for (auto _ : state) app.runFrame();
  }
  fs::remove_all(data);
}
BENCHMARK(BM_TempleLevelFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void BM_FogUpdate(benchmark::State& state) {
  game::registerGameTypes();
  engine::World world;
  const std::string file = "Meshes/TempleFogPlane.json";
  const std::string text = engine::readRegularFile(fs::path(MARIONETTE_SOURCE_DIR) / "content" / file);
  engine::SceneObject& plane = world.createObject("FogPlane");
  plane.setLayer(12);
  plane.transform().setPosition({10, 3.2f, 1});
  plane.addComponent<engine::MeshRenderer>().setMesh(engine::Mesh::fromJson(file, engine::Json::parse(text)));
  engine::SceneObject& camera = world.createObject("Main Camera");
  camera.addComponent<engine::Camera>();
  auto& fog = camera.addComponent<game::Fow_Script>();
  fog.prefab_fowPlane = &plane;
  fog.updateFrequency = 1000;  // only the timed recomputations below
  for (int i = 0; i < state.range(0); ++i) {
    engine::SceneObject& unit = world.createObject("Unit");
    unit.transform().setPosition({4.0f * static_cast<float>(i), 0, 0});
    unit.addComponent<game::FowUnit>().radius = 5;
  }
  world.runFrame(0.02f);
  for (auto _ : state) {
    fog.UpdateFog();
    benchmark::DoNotOptimize(fog.fogPlaneColors.data());
  }
  state.counters["vertex_units"] = static_cast<double>(fog.fogPlaneVertices.size() * static_cast<size_t>(state.range(0)));
}
BENCHMARK(BM_FogUpdate)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
