#pragma once
// Nodes every graph may use: a parameter node pushes the current value of one of the
// graph's parameters; a value node pushes a value stored in the graph file.
//
//   {"id": "p", "type": "ParameterNode", "fields": {"parameter": "Target"}}   output "Out"
//   {"id": "v", "type": "FloatNode", "fields": {"value": 2.5}}                output "Out"
#include <string>

#include "engine/core/type_registry.h"
#include "engine/graph/graph_node.h"
#include "engine/math/math.h"

namespace engine {

class ParameterNode : public GraphNode {
 public:
  std::string parameter;  // the name of the graph's parameter

  static void describe(TypeBuilder<ParameterNode>& t) { t.field("parameter", &ParameterNode::parameter); }

 protected:
  void declarePorts(PortBuilder& ports) override;
};

template <typename V>
class ValueNode : public GraphNode {
 public:
  V value{};

  static void describe(TypeBuilder<ValueNode>& t) { t.field("value", &ValueNode::value); }

 protected:
  void declarePorts(PortBuilder& ports) override { ports.output("Out", value); }
};

using FloatNode = ValueNode<float>;
using IntNode = ValueNode<int>;
using BoolNode = ValueNode<bool>;
using StringNode = ValueNode<std::string>;
using Vector2Node = ValueNode<Vector2>;
using Vector3Node = ValueNode<Vector3>;
using ColorNode = ValueNode<Color>;

}  // namespace engine
