#pragma once
// Connects scene objects to the parameters of a graph copy made at run time (a bot's
// behaviour graph): `Bind(graph)` sets each parameter by name, in list order, then
// processes once, in stored order, every node of that graph that is not an action
// node binder.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/graph_parameter.h"

namespace game {

class RuntimeReferencesBinder : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<RuntimeReferencesBinder>& t) {
    t.field("Graph", &RuntimeReferencesBinder::Graph);
    t.field("_parameters", &RuntimeReferencesBinder::_parameters);
  }

  void Bind(engine::Graph& graph) const;

  // The graph asset whose class this binder serves.
  std::shared_ptr<engine::GraphAsset> Graph;
  std::vector<GraphParameter> _parameters;
};

}  // namespace game
