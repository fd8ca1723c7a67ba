// Handing out pooled instances of the arrow template (spawn, then despawn back into the
// pool) against making the same template afresh (instantiate, then destroy). Aim: the
// hand-out is at least 10 times cheaper. The arrows sit apart in the air (gravity moves
// them a little in the one step) so that they do not touch each other.
//
//   ./bench_pool_spawn   -> BM_PoolHandOut and BM_InstantiateFresh, microseconds per volley
//                           of 64 (and arrows per second).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/instantiate.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "game/composition/game_types.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"

namespace {

// Each iteration hands out (or makes) 64 arrows, lets them live through one frame with
// one physics step (their bodies are in the physics world, their components started),
// then takes them back (or destroys them), as a volley would. Only the hand-out (or the
// making) is timed; per arrow: time / 64.
constexpr int kBatch = 64;
constexpr float kFrame = 0.02f;

struct Stage {
  std::unique_ptr<engine::World> world;
  std::shared_ptr<engine::ObjectTemplate> arrow;
  game::PoolManager* pool = nullptr;

  Stage() {
    game::registerGameTypes();
    const std::filesystem::path content = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
    engine::Physics::resetSettings();
    engine::WorldSettings ws;
    ws.contentDir = content;
    ws.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(ws);
    engine::installPhysics(*world);
    arrow = world->assets().load<engine::ObjectTemplate>("Templates/Weapons/Arrow.json");
    pool = &world->createObject("Pools").addComponent<game::PoolManager>();
  }
};

void BM_PoolHandOut(benchmark::State& state) {
  Stage stage;
  std::vector<engine::SceneObject*> shots;
  for (int i = 0; i < kBatch; ++i) shots.push_back(&stage.pool->Spawn(stage.arrow, {}, engine::Quaternion::identity()));
  for (engine::SceneObject* shot : shots) game::MegaPool::Despawn(shot);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i)
      shots[static_cast<size_t>(i)] = &stage.pool->Spawn(stage.arrow, {0.5f * static_cast<float>(i), 1, 0}, engine::Quaternion::identity());
    state.PauseTiming();
    stage.world->runFrame(kFrame);
    for (engine::SceneObject* shot : shots) game::MegaPool::Despawn(shot);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PoolHandOut)->Unit(benchmark::kMicrosecond);

void BM_InstantiateFresh(benchmark::State& state) {
  Stage stage;
  std::vector<engine::SceneObject*> shots(kBatch);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      engine::InstantiateOptions options;
      options.position = engine::Vector3{0.5f * static_cast<float>(i), 1, 0};
      shots[static_cast<size_t>(i)] = &engine::instantiate(*stage.world, *stage.arrow, options);
    }
    state.PauseTiming();
    stage.world->runFrame(kFrame);
    for (engine::SceneObject* shot : shots) stage.world->destroy(*shot);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_InstantiateFresh)->Unit(benchmark::kMicrosecond);

}  // namespace
