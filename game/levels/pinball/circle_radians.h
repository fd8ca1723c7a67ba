#pragma once
// A graph node that hands out a list of numbers: the i-th edge leaving its output
// "outputRadians" gets the i-th value of `outputRadians` (a float). The list needs at
// least as many values as there are edges; a graph with more edges fails naming the node.
//
//   {"id": "angles", "type": "CircleRadians", "fields": {"outputRadians": [0, 1.57, 3.14]}}
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_node.h"

namespace game {

class CircleRadians : public engine::GraphNode {
 public:
  static void describe(engine::TypeBuilder<CircleRadians>& t) { t.field("outputRadians", &CircleRadians::outputRadians); }

  void pushOutputs() override { PushOutputRadians(edgesFrom("outputRadians")); }
  void PushOutputRadians(const std::vector<engine::GraphEdge*>& connectedEdges);

  std::vector<float> outputRadians;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
