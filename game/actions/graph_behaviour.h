#pragma once
// Holds a graph in a scene. When enabled it makes an empty graph if none is set and
// links the graph to its scene, so that the graph's scene-object parameters resolve.
#include <memory>

#include "engine/core/component.h"
#include "engine/graph/graph_asset.h"

namespace game {

class GraphBehaviour : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<GraphBehaviour>& t) { t.field("graph", &GraphBehaviour::graph); }

  void onEnable() override;

  std::shared_ptr<engine::GraphAsset> graph;
};

}  // namespace game
