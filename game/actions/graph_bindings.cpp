/*
 * Sets a graph's parameters first, so that the pass over its non-action nodes already sees them.
 */
#include "game/actions/graph_bindings.h"

#include "game/actions/i_actor_node_binder.h"

namespace game {

void GraphBindings::onCreate() {
  if (_graph) Bind(_graph->graph, _parameters);
}

void GraphBindings::Bind(engine::Graph& graph, const std::vector<GraphParameter>& parameters) {
  for (const GraphParameter& parameter : parameters) graph.setParameter(parameter.Name, parameter.Object.get());
  // Action nodes are recognised by interface, so new binder classes are skipped too.
  graph.processAll([](const engine::GraphNode& node) { return dynamic_cast<const IActorNodeBinder*>(&node) == nullptr; });
}

}  // namespace game
