#pragma once
// Connects scene objects to a graph's parameters. At creation it sets each parameter
// by name, in list order, then processes once every node of the graph that is not an
// action node (in stored order), so that parameter and value nodes push their values
// into the input ports of the action nodes.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/graph_parameter.h"

namespace game {

class GraphBindings : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<GraphBindings>& t) {
    t.field("_graph", &GraphBindings::_graph);
    t.field("_parameters", &GraphBindings::_parameters);
  }

  void onCreate() override;
  // The parameter setting and non-action processing of onCreate, on any graph.
  static void Bind(engine::Graph& graph, const std::vector<GraphParameter>& parameters);

  std::shared_ptr<engine::GraphAsset> _graph;
  std::vector<GraphParameter> _parameters;
};

}  // namespace game
