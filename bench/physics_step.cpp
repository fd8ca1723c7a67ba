// One physics step for 1, 8 and 32 driven 15-body chains, and a downward ray cast (searched,
// and asked again).
// Aim: under 50 us per 15-body chain per step.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

using namespace engine;

namespace {

// A kinematic anchor with 15 capsule parts below it, each driven towards a bend.
void addChain(World& world, Vector3 top) {
  SceneObject& anchor = world.createObject("Anchor");
  anchor.transform().setPosition(top);
  anchor.addComponent<SphereCollider>().setRadius(0.05f);
  anchor.addComponent<Rigidbody>().setIsKinematic(true);
  SceneObject* previous = &anchor;
  for (int i = 0; i < 15; ++i) {
    SceneObject& part = world.createObject("Part" + std::to_string(i));
    part.transform().setPosition(top - Vector3{0, 0.4f * (static_cast<float>(i) + 0.5f), 0});
    auto& capsule = part.addComponent<CapsuleCollider>();
    capsule.setRadius(0.08f);
    capsule.setHeight(0.4f);
    Rigidbody& rb = part.addComponent<Rigidbody>();
    rb.setMass(2);
    rb.setMaxAngularVelocity(100);
    auto& joint = part.addComponent<ConfigurableJoint>();
    joint.connectedBody = previous->getComponent<Rigidbody>();
    joint.anchor = {0, 0.2f, 0};
    joint.xMotion = joint.yMotion = joint.zMotion = JointMotion::Locked;
    joint.angularXDrive = {2000, 100, kInfinity};
    joint.angularYZDrive = {2000, 100, kInfinity};
    joint.targetRotation = Quaternion::angleAxis(10, {1, 0, 0});
    previous = &part;
  }
}

void groundBox(World& world) {
  SceneObject& g = world.createObject("Ground");
  g.transform().setPosition({0, -0.5f, 0});
  g.addComponent<BoxCollider>().setSize({500, 1, 500});
}

void BM_DrivenChainsStep(benchmark::State& state) {
  registerPhysicsTypes();
  World world;
  PhysicsWorld& physics = installPhysics(world);
  groundBox(world);
  const int chains = static_cast<int>(state.range(0));
  for (int c = 0; c < chains; ++c) addChain(world, {3.0f * static_cast<float>(c % 8), 8, 3.0f * static_cast<float>(c / 8)});
  for (int i = 0; i < 100; ++i) physics.step(0.01f);  // settle, joints made
  for (auto _ : state) physics.step(0.01f);
  state.counters["per_chain"] =
      benchmark::Counter(static_cast<double>(chains), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrivenChainsStep)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// A downward ray among 8 settled chains. A ray asked again before anything changes gets
// the hit kept from its last cast (the last four are kept): `again` times that; otherwise
// eight origins take turns, so every cast searches.
void CastDownward(benchmark::State& state, bool again) {
  registerPhysicsTypes();
  World world;
  PhysicsWorld& physics = installPhysics(world);
  groundBox(world);
  for (int c = 0; c < 8; ++c) addChain(world, {3.0f * static_cast<float>(c), 8, 0});
  physics.step(0.01f);
  int i = 0;
  for (auto _ : state) {
    const float x = again ? 1.5f : 1.5f + 0.01f * static_cast<float>(i++ % 8);
    auto hit = Physics::raycast(world, {x, 20, 0.5f}, {0, -1, 0}, 30, ~0u);
    benchmark::DoNotOptimize(hit);
  }
}
void BM_DownwardRaycast(benchmark::State& state) { CastDownward(state, false); }
void BM_DownwardRaycastAskedAgain(benchmark::State& state) { CastDownward(state, true); }
BENCHMARK(BM_DownwardRaycast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DownwardRaycastAskedAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
