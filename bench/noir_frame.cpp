// The noir level. `BM_NoirLevelFrame`: one full headless frame while the shipped win
// script plays (`content/Scripts/win-noir.json`): the chalk camera's capture every
// frame, the crime-scene count, the quest line, the puppet, physics and animation, no
// drawing. The game is booted from the menu with `--level Noir`; 2.5 s are played before
// the timed frames, which run the zig-zag over the chalk outline and the ghost's wait
// (20 s). Aim: at most 2 ms a frame on one core.
//
// `BM_ChalkCapture`: one chalk capture frame alone, as the level makes it: the chalk
// camera draws its 32 x 32 view of the "Chalk" layer on the CPU (the brush disc, while
// 300 renderers on other layers are passed over), DontClearBlit's blends accumulate it,
// and the crime-scene step copies the texture and counts its lit pixels.
// Aim: under 0.1 ms.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "game/composition/game_types.h"
#include "game/levels/noir/dont_clear_blit.h"
#include "game/levels/noir/noir_actor_crime_scene.h"
#include "level_frame.h"

namespace {

void BM_NoirLevelFrame(benchmark::State& state) { TimeLevelFrames(state, "Noir", "win-noir.json", 150); }
BENCHMARK(BM_NoirLevelFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void BM_ChalkCapture(benchmark::State& state) {
  game::registerGameTypes();
  engine::World world;
  engine::RenderSystem& render = engine::RenderSystem::install(world);
  constexpr int kChalk = 16;
  // The rest of a level: boxes on the default layer that the chalk camera leaves out.
  for (int i = 0; i < 300; ++i) {
    engine::SceneObject& box = world.createObject("Prop");
    box.transform().setPosition({static_cast<float>(i % 20) - 10, 0.5f, static_cast<float>(i / 20) - 5});
    box.addComponent<engine::MeshRenderer>().setMesh(engine::Mesh::builtin("box"));
  }
  engine::SceneObject& eye = world.createObject("ChalkCamera");
  eye.transform().setPosition({0, 8, 2.5f});
  eye.transform().setEulerAngles({90, 0, 0});
  auto& camera = eye.addComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 1.5f;
  camera.backgroundColor = engine::Color::black();
  camera.cullingMask = 1 << kChalk;
  camera.targetTexture = std::make_shared<engine::RenderTexture>(32, 32, 16);
  auto& blit = eye.addComponent<game::DontClearBlit>();
  blit._renderTexture = camera.targetTexture;
  blit._addBlitMaterial = std::make_shared<engine::Material>(game::DontClearBlit::kAccumulateShader);
  blit._chalkMaterial = std::make_shared<engine::Material>(game::DontClearBlit::kShowShader);
  engine::SceneObject& brush = world.createObject("ChalkBrush");
  brush.setLayer(kChalk);
  brush.transform().setLocalScale({1.4f, 0.01f, 1.4f});
  brush.addComponent<engine::MeshRenderer>().setMesh(engine::Mesh::builtin("cylinder"));
  game::NoirActorCrimeScene step;
  step._renderTexture = camera.targetTexture;
  step.OnStart();
  world.runFrame(1.0f / 60);  // starts the image effect

  int frame = 0;
  for (auto _ : state) {
    // The brush wanders over the outline as the puppet would.
    const float t = static_cast<float>(frame++ % 240) / 240.0f;
    brush.transform().setPosition({-1.2f + 2.4f * t, 0.9f, 1.3f + 2.4f * std::fmod(t * 3.0f, 1.0f)});
    render.render();
    benchmark::DoNotOptimize(step.Tick());
  }
  state.counters["covered"] = step.filled;
}
BENCHMARK(BM_ChalkCapture)->Unit(benchmark::kMicrosecond);

}  // namespace
