// One frame of one physics step with 1, 4 and 8 standing puppets (the shipped
// template with every component: joint followers, torso forces, body physics, the
// animated skeleton), against the bare Bullet step of the same bodies, colliders and
// joints without our components, in the same run. Aim: the components add under 25 %.
//
//   ./bench_puppet_step   -> BM_PuppetStep/N and BM_BarePuppetStep/N, microseconds per
//                            step; the overhead is PuppetStep / BarePuppetStep - 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "bench/puppet_world.h"
#include "engine/core/instantiate.h"
#include "game/puppet/character_movement_state.h"
#include "game/puppet/character_physics.h"

namespace {

constexpr float kStep = 0.01f;
const char* kModel = "Characters/Puppet/PuppetModel.json";

// The same body without our components: only bodies, colliders, joints and the
// collision filter of the template stay; the hidden skeleton goes.
engine::Json Bare(const engine::Json& object) {
  static const std::set<std::string> kept = {"Rigidbody", "BoxCollider", "CapsuleCollider", "ConfigurableJoint",
                                             "IgnoreAllCollidersOnObjects"};
  engine::Json out = object;
  if (out.contains("components")) {
    engine::Json components = engine::Json::array();
    for (const engine::Json& c : out["components"])
      if (kept.count(c.value("type", std::string()))) components.push_back(c);
    out["components"] = components;
  }
  if (out.contains("children")) {
    engine::Json children = engine::Json::array();
    for (const engine::Json& c : out["children"])
      if (c.value("name", std::string()) != "Animated") children.push_back(Bare(c));
    out["children"] = children;
  }
  return out;
}

struct Stage {
  std::unique_ptr<engine::World> world;

  Stage(int puppets, bool bare) : world(bench_support::MakePuppetWorld(kStep)) {
    auto model = world->assets().load<engine::ObjectTemplate>(kModel);
    engine::ObjectTemplate bareModel;
    bareModel.root = Bare(model->root);
    auto idle = world->assets().load<game::CharacterMovementState>("Characters/Puppet/MovementStates/PuppetIdle.json");
    for (int i = 0; i < puppets; ++i) {
      engine::InstantiateOptions options;
      options.position = engine::Vector3{2.0f * static_cast<float>(i % 4), 0, 2.0f * static_cast<float>(i / 4)};
      engine::SceneObject& copy = engine::instantiate(*world, bare ? bareModel : *model, options);
      if (auto* physics = copy.getComponentInChildren<game::CharacterPhysics>()) physics->PlayMovementState(idle);
    }
    for (int i = 0; i < 200; ++i) world->runFrame(kStep);  // joints made, standing settled
  }
};

void Measure(benchmark::State& state, bool bare) {
  const int puppets = static_cast<int>(state.range(0));
  Stage stage(puppets, bare);
  for (auto _ : state) stage.world->runFrame(kStep);  // exactly one physics step per frame
  state.counters["per_puppet"] =
      benchmark::Counter(static_cast<double>(puppets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PuppetStep(benchmark::State& state) { Measure(state, false); }
void BM_BarePuppetStep(benchmark::State& state) { Measure(state, true); }

BENCHMARK(BM_PuppetStep)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePuppetStep)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
