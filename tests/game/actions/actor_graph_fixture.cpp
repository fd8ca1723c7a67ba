/*
 * Sets up what the actor graph tests share: a world with graphs installed and a container that can
 * create the actions and the processor. The constructor makes the bindings and builds the
 * container; a test then calls Load for a graph of its own and Start to bind, create and
 * initialise. The graph is passed on by pointer, so the test must keep it alive while it uses the
 * processor.
 */
#include "actor_graph_fixture.h"

#include "engine/graph/graph_asset.h"
#include "game/actions/action_sequencer.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor_completed_action.h"
#include "game/actions/bind_action_factory.h"
#include "game/actions/graph_bindings.h"
#include "game/actions/test_action_with_node.h"
#include "game/combat/actor_armoury.h"

namespace game::test {
namespace {
// Called from the initialiser list, so the probe types are registered before the world is
// constructed.
engine::WorldSettings settings() {
  registerProbeTypes();
  engine::WorldSettings s;
  s.contentDir = std::string(MARIONETTE_SOURCE_DIR) + "/tests/game/actions";
  return s;
}
}  // namespace

ActorGraphTest::ActorGraphTest() : world(settings()), container(world, nullptr, nullptr) {
  engine::installGraphs(world);
  // The journal is reached through a free function and outlives a fixture, so entries from an
  // earlier test must go.
  journal().clear();
  // Five interfaces resolve to the one parts member, which lets tests compare injected pointers
  // with &parts.
  container.bind<IActor, IActorLocomotion, IActorBody, IActorVision, IActorNavigation>()
      .to<ActorParts>()
      .fromInstance(&parts);
  container.bind<IActorArmoury>().to<ActorArmoury>().fromNewComponentOnNewObject();
  // ProbeUnbound is left out on purpose: a test relies on its factory being absent.
  BindActionFactory<ActorAction>(container);
  BindActionFactory<ActionsStateMachine>(container);
  BindActionFactory<ActionSequencer>(container);
  BindActionFactory<ActorCompletedAction>(container);
  BindActionFactory<TestActionWithNode>(container);
  BindActionFactory<ProbeA>(container);
  BindActionFactory<ProbeB>(container);
  BindActionFactory<ProbeC>(container);
  BindActionFactory<ProbeD>(container);
  container.bindFactory<ActorGraphProcessor, engine::Graph*>();
  container.build();
}

engine::Graph ActorGraphTest::Load(const std::string& file) {
  return world.assets().load<engine::GraphAsset>("graphs/" + file)->instantiate();
}

std::unique_ptr<ActorGraphProcessor> ActorGraphTest::Start(engine::Graph& graph) {
  GraphBindings::Bind(graph, {});
  auto processor = container.resolve<ActorGraphProcessor::Factory>().create(&graph);
  processor->Init();
  return processor;
}

}  // namespace game::test
