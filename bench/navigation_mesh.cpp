// Navigation costs on a 30 m level with obstacles: path queries, a full build and
// partial rebuilds after one obstacle moves.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/navigation/nav_mesh.h"

namespace {

using engine::NavMesh;
using engine::NavMeshSourceGeometry;
using engine::Vector3;

NavMeshSourceGeometry box(Vector3 center, Vector3 size, uintptr_t id) {
  NavMeshSourceGeometry g;
  g.id = id;
  g.addBox(center, size, engine::Matrix4x4::identity());
  return g;
}

// A 30 x 30 m floor, four long walls with gaps staggered so that crossing the level
// zig-zags, and a grid of 1 m pillars between them.
std::vector<NavMeshSourceGeometry> level() {
  std::vector<NavMeshSourceGeometry> out;
  uintptr_t id = 1;
  out.push_back(box({0, -0.5f, 0}, {30, 1, 30}, id++));
  for (int i = 0; i < 4; ++i) {
    const float z = -9.0f + 6.0f * static_cast<float>(i);
    const float x = (i % 2 == 0) ? -3.0f : 3.0f;  // gap at the east end, then the west
    out.push_back(box({x, 1, z}, {24, 2, 0.5f}, id++));
  }
  for (int gx = 0; gx < 5; ++gx)
    for (int gz = 0; gz < 4; ++gz)
      out.push_back(box({-10.0f + 5.0f * static_cast<float>(gx), 1, -12.0f + 6.0f * static_cast<float>(gz)},
                        {1, 2, 1}, id++));
  return out;
}

// End points a body-centre height (1 m) above the floor, as the game asks them.
constexpr Vector3 kRoutes[][2] = {
    {{-13, 1, -13}, {13, 1, 13}},  // 0: corner to corner, zig-zagging through all four walls
    {{0, 1, -13}, {0, 1, 13}},     // 1: across the level, through all four walls
    {{-13, 1, -6}, {10, 1, -1}},   // 2: through one gap and the pillars
    {{-12, 1, 8}, {12, 1, 8}},     // 3: along a corridor between two walls, past pillars
};

void BM_PathQuery(benchmark::State& state) {
  NavMesh mesh;
  mesh.build({}, level());
  engine::NavPath path;
  path.corners.reserve(64);
  const auto& route = kRoutes[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(mesh.calculatePath(route[0], route[1], engine::kNavAllAreas, path));
  state.counters["corners"] = static_cast<double>(path.corners.size());
  state.counters["length_m"] = path.length();
  state.counters["polygons"] = mesh.polygonCount();
}
BENCHMARK(BM_PathQuery)->DenseRange(0, 3);

void BM_SamplePosition(benchmark::State& state) {
  NavMesh mesh;
  mesh.build({}, level());
  engine::NavMeshHit hit;
  float x = -13;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mesh.samplePosition({x, 1, 2}, 2.0f, engine::kNavAllAreas, hit));
    x = x > 13 ? -13 : x + 0.37f;
  }
}
BENCHMARK(BM_SamplePosition);

void BM_FullBuild(benchmark::State& state) {
  const auto sources = level();
  NavMesh mesh;
  for (auto _ : state) benchmark::DoNotOptimize(mesh.build({}, sources));
  state.counters["tiles"] = mesh.tileCount();
  state.counters["polygons"] = mesh.polygonCount();
}
BENCHMARK(BM_FullBuild)->Unit(benchmark::kMillisecond);

// One pillar moves back and forth by 2 m; only the tiles under it are rebuilt.
void BM_PartialRebuildMovedObstacle(benchmark::State& state) {
  auto sources = level();
  NavMesh mesh;
  mesh.build({}, sources);
  NavMeshSourceGeometry& pillar = sources.back();
  const NavMeshSourceGeometry at = pillar, moved = box(pillar.bounds.center + Vector3{2, 0, 0}, {1, 2, 1}, pillar.id);
  bool flip = false;
  int tiles = 0, runs = 0;
  for (auto _ : state) {
    flip = !flip;
    pillar = flip ? moved : at;
    tiles += mesh.updateChanged(sources);
    ++runs;
  }
  state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles) / runs);
}
BENCHMARK(BM_PartialRebuildMovedObstacle)->Unit(benchmark::kMillisecond);

// What a periodic rebuild costs when nothing moved: comparing the sources only.
void BM_UpdateChangedNothingMoved(benchmark::State& state) {
  const auto sources = level();
  NavMesh mesh;
  mesh.build({}, sources);
  for (auto _ : state) benchmark::DoNotOptimize(mesh.updateChanged(sources));
}
BENCHMARK(BM_UpdateChangedNothingMoved)->Unit(benchmark::kMicrosecond);

// The same change given as a region (the caller knows what moved).
void BM_PartialRebuildRegion(benchmark::State& state) {
  auto sources = level();
  NavMesh mesh;
  mesh.build({}, sources);
  const engine::Bounds region = sources.back().bounds;
  int tiles = 0, runs = 0;
  for (auto _ : state) {
    tiles += mesh.update(sources, region);
    ++runs;
  }
  state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles) / runs);
}
BENCHMARK(BM_PartialRebuildRegion)->Unit(benchmark::kMillisecond);

}  // namespace
