// The action machine's per-frame cost on an actor graph three levels deep with 100
// actions (a root over 9 machines over 10 steps each), the cost of one ChangeTo, and a
// plain virtual call measured in the same run for comparison.
//
// Three actions are active in a frame (the root, its current machine, that machine's
// current step); "per_active" divides the frame's time by them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "game/actions/action_types.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/bind_action_factory.h"
#include "game/actions/i_actor.h"
#include "game/actions/i_actor_body.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/actions/i_actor_navigation.h"
#include "game/actions/i_actor_vision.h"

namespace {

using namespace game;

// Distinct classes: children of one parent are keyed by class.
template <int N>
struct BenchStep : ActorAction {
  using Factory = engine::Factory<BenchStep<N>>;
};

// Two siblings that hand over to each other on every tick.
struct PingStep;
struct PongStep;
struct PingStep : ActorAction {
  using Factory = engine::Factory<PingStep>;
  TransitionPtr Tick() override;
};
struct PongStep : ActorAction {
  using Factory = engine::Factory<PongStep>;
  TransitionPtr Tick() override { return ChangeTo::Make<PingStep>("Ping"); }
};
TransitionPtr PingStep::Tick() { return ChangeTo::Make<PongStep>("Pong"); }

class BenchActor : public IActor, public IActorLocomotion, public IActorBody, public IActorVision, public IActorNavigation {
 public:
  IActorVision* GetActorVision() const override { return nullptr; }
  void SetActorVision(IActorVision*) override {}
  IActorLocomotion* GetActorLocomotion() const override { return nullptr; }
  void SetActorLocomotion(IActorLocomotion*) override {}
  IActorBody* GetActorBody() const override { return nullptr; }
  void SetActorBody(IActorBody*) override {}
  IPlayerControl* GetPlayerControl() const override { return nullptr; }
  void SetPlayerControl(IPlayerControl*) override {}
  void OnActionChangeTo(TypeKey, TypeKey) override {}
};

template <int... N>
void registerSteps(std::integer_sequence<int, N...>) {
  (engine::TypeRegistry::global().add<BenchStep<N>, ActorAction>("BenchStep" + std::to_string(N)), ...);
}
template <int... N>
void bindSteps(engine::Container& c, std::integer_sequence<int, N...>) {
  (BindActionFactory<BenchStep<N>>(c), ...);
}
template <int... N>
engine::GraphNode& addStep(engine::Graph& graph, int n, const std::string& id, std::integer_sequence<int, N...>) {
  engine::GraphNode* made = nullptr;
  ((n == N ? (made = &graph.addNode(std::make_unique<BenchStep<N>>(), id,
                                    engine::TypeRegistry::global().find<BenchStep<N>>()))
           : made),
   ...);
  return *made;
}

// A world, an actor container and a graph set up the way an actor sets up its own.
struct Rig {
  Rig() : container(world, nullptr, nullptr) {
    registerActionTypes();
    registerSteps(std::make_integer_sequence<int, 10>{});
    engine::TypeRegistry::global().add<PingStep, ActorAction>("PingStep");
    engine::TypeRegistry::global().add<PongStep, ActorAction>("PongStep");
    container.bind<IActor, IActorLocomotion, IActorBody, IActorVision, IActorNavigation>().to<BenchActor>().fromInstance(&actor);
    BindActionFactory<ActionsStateMachine>(container);
    BindActionFactory<PingStep>(container);
    BindActionFactory<PongStep>(container);
    bindSteps(container, std::make_integer_sequence<int, 10>{});
    container.bindFactory<ActorGraphProcessor, engine::Graph*>();
    container.build();
  }
  void start() {
    graph.rebuild();
    processor = container.resolve<ActorGraphProcessor::Factory>().create(&graph);
    processor->Init();
    processor->Run();  // starts the first child at every level
  }
  ActorAction& root() { return *static_cast<ActorAction*>(graph.nodes().front())->ActionRuntimeInstance(); }

  engine::World world;
  BenchActor actor;
  engine::Container container;
  engine::Graph graph;
  std::unique_ptr<ActorGraphProcessor> processor;
};

// Root -> 9 machines -> 10 steps each: 100 actions.
void buildDeepGraph(Rig& rig) {
  auto& types = engine::TypeRegistry::global();
  auto& root = rig.graph.addNode(std::make_unique<ActionsStateMachine>(), "root", types.find<ActionsStateMachine>());
  for (int m = 0; m < 9; ++m) {
    auto& machine = addStep(rig.graph, m, "m" + std::to_string(m), std::make_integer_sequence<int, 10>{});
    rig.graph.addEdge(root, "Out " + std::to_string(m), machine, "input");
    for (int s = 0; s < 10; ++s) {
      auto& step = addStep(rig.graph, s, "m" + std::to_string(m) + "s" + std::to_string(s),
                           std::make_integer_sequence<int, 10>{});
      rig.graph.addEdge(machine, "Out " + std::to_string(s), step, "input");
    }
  }
  rig.start();
}

constexpr double kActive = 3;

void BM_GraphFrameIdle(benchmark::State& state) {
  Rig rig;
  buildDeepGraph(rig);
  for (auto _ : state) rig.processor->Run();
  state.counters["per_active"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kActive, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["nodes"] = static_cast<double>(rig.processor->GetProcessList().size());
}
BENCHMARK(BM_GraphFrameIdle);

void BM_RootTickIdle(benchmark::State& state) {
  Rig rig;
  buildDeepGraph(rig);
  ActorAction& root = rig.root();
  for (auto _ : state) benchmark::DoNotOptimize(root.Tick());
  state.counters["per_active"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kActive, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RootTickIdle);

void BM_ChangeTo(benchmark::State& state) {
  Rig rig;
  auto& types = engine::TypeRegistry::global();
  auto& root = rig.graph.addNode(std::make_unique<ActionsStateMachine>(), "root", types.find<ActionsStateMachine>());
  auto& ping = rig.graph.addNode(std::make_unique<PingStep>(), "ping", types.find<PingStep>());
  auto& pong = rig.graph.addNode(std::make_unique<PongStep>(), "pong", types.find<PongStep>());
  rig.graph.addEdge(root, "Out 0", ping, "input");
  rig.graph.addEdge(root, "Out 1", pong, "input");
  rig.start();
  ActorAction& machine = rig.root();
  // Every tick: the child returns a new ChangeTo (its reason logged), the machine logs
  // the change, ends one sibling and starts the other.
  for (auto _ : state) benchmark::DoNotOptimize(machine.Tick());
}
BENCHMARK(BM_ChangeTo);

// The yardstick: one virtual call through a base pointer, as a hand-written state
// machine's dispatch would make.
struct VirtualState {
  virtual ~VirtualState() = default;
  virtual VirtualState* tick() = 0;
};
struct Idle final : VirtualState {
  VirtualState* tick() override {
    ++count;
    return nullptr;
  }
  int count = 0;
};

void BM_PlainVirtualCall(benchmark::State& state) {
  Idle idle;
  VirtualState* current = &idle;
  for (auto _ : state) {
    benchmark::DoNotOptimize(current);
    benchmark::DoNotOptimize(current->tick());
  }
}
BENCHMARK(BM_PlainVirtualCall);

// Three plain virtual calls down a chain, as a hand-written hierarchical machine three
// levels deep would make: the yardstick for the idle frame.
struct Level final : VirtualState {
  VirtualState* tick() override { return next ? next->tick() : nullptr; }
  VirtualState* next = nullptr;
};

void BM_PlainVirtualCallThreeLevels(benchmark::State& state) {
  Level top, middle, bottom;
  top.next = &middle;
  middle.next = &bottom;
  VirtualState* current = &top;
  for (auto _ : state) {
    benchmark::DoNotOptimize(current);
    benchmark::DoNotOptimize(current->tick());
  }
  state.counters["per_active"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kActive, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualCallThreeLevels);

}  // namespace
