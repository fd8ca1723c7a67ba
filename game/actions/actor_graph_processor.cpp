/*
 * Turns a graph into an ordered list of nodes and drives them in two phases. UpdateComputeOrder
 * fills processList and the shorter _runList together; Init walks the full list, because idle
 * action nodes still need runtime instances, while Run walks only the short one. Edges added later
 * do not change _runList until UpdateComputeOrder runs again.
 */
#include "game/actions/actor_graph_processor.h"

#include "engine/di/container.h"
#include "engine/di/injection_error.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_port.h"
#include "game/actions/actor_action.h"
#include "game/actions/i_actor_node_binder.h"

namespace game {

void ActorGraphProcessor::describe(engine::TypeBuilder<ActorGraphProcessor>& t) {
  t.inject("_container", &ActorGraphProcessor::_container);
}

// Leaves the container null until injection fills it; Init throws if it is still null by then.
ActorGraphProcessor::ActorGraphProcessor(engine::Graph* graph) : ActorGraphProcessor(nullptr, graph) {}

ActorGraphProcessor::ActorGraphProcessor(engine::Container* container, engine::Graph* graph)
    : _container(container), _graph(graph) {
  UpdateComputeOrder();
}

void ActorGraphProcessor::UpdateComputeOrder() {
  processList = _graph ? _graph->computeOrderList() : std::vector<engine::GraphNode*>{};
  _runList.clear();
  for (engine::GraphNode* node : processList)
    if (NeedsProcessing(*node)) _runList.push_back(node);
}

bool ActorGraphProcessor::NeedsProcessing(const engine::GraphNode& node) {
  const auto* action = dynamic_cast<const ActorAction*>(&node);
  // Nodes that are not actions fail the cast and are kept, since nothing is known here about their
  // processing.
  if (!action || action->HasProcessStep()) return true;
  // The default processing of an action node only moves data along its data edges
  // (into fields its runtime instance may read through NodeInstance).
  for (const engine::GraphPort& port : node.ports())
    if (!port.edges.empty() && (port.receive || port.value)) return true;
  return false;
}

void ActorGraphProcessor::Init() {
  if (!_container) throw engine::InjectionError("ActorGraphProcessor: no container to create the runtime instances from");
  for (engine::GraphNode* node : processList)
    if (auto* binder = dynamic_cast<IActorNodeBinder*>(node)) binder->Init(*_container);
  // Linking needs a second pass because a node reads its children's runtime instances, which a
  // single pass might not have made yet.
  for (engine::GraphNode* node : processList)
    if (auto* binder = dynamic_cast<IActorNodeBinder*>(node)) binder->ReconstructConnections();
}

void ActorGraphProcessor::Run() {
  const size_t count = _runList.size();
  for (size_t i = 0; i < count; ++i) _runList[i]->process();
}

}  // namespace game
