#pragma once
// One node of a graph. Node classes derive from GraphNode, describe their designer
// settings with the usual field descriptions (read from the node's "fields" in the
// graph file) and declare their ports in `declarePorts` (see graph_port.h). They are
// registered by name: `TypeRegistry::global().add<MyNode, GraphNode>("MyNode")`.
//
// Processing one node is `process()`: pull the values waiting on the input edges into
// the input members, run the node's own step `onProcess()`, push the output members
// along the output edges (straight into the connected input members). An override of
// `process()` may call `GraphNode::process()` for the default step.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/graph_port.h"

namespace engine {

class Graph;
class TypeInfo;
struct GraphEdge;

class GraphNode {
 public:
  GraphNode() = default;
  GraphNode(const GraphNode&) = delete;
  GraphNode& operator=(const GraphNode&) = delete;
  virtual ~GraphNode() = default;

  // The id written in the graph file ("n1"); empty for a node that is not in a graph.
  const std::string& id() const { return id_; }
  // The registered class, or null for a node made outside a graph.
  const TypeInfo* typeInfo() const { return type_; }
  std::string className() const;
  // Nodes are processed by ascending compute order (stored order among equals).
  int computeOrder() const { return computeOrder_; }
  // The graph the node belongs to; null for a node made outside a graph (for example
  // an action's runtime instance).
  Graph* graph() const { return graph_; }

  virtual void process();
  virtual void onProcess() {}
  virtual void pullInputs();
  // Pushes every output that carries a value along each of its edges. Override for a
  // custom push (one value per edge, say) using `edgesFrom` and `pushValue`.
  virtual void pushOutputs();

  // Ports in declaration order, dynamic outputs expanded in place.
  const std::vector<GraphPort>& ports() const { return ports_; }
  const GraphPort* port(std::string_view name, bool output) const;
  const GraphPort* inputPort(std::string_view name) const { return port(name, false); }
  const GraphPort* outputPort(std::string_view name) const { return port(name, true); }

  // The nodes connected to this node's outputs, in port order, then edge order.
  std::vector<GraphNode*> outputNodes() const;
  // The nodes connected to this node's inputs, in port order, then edge order.
  std::vector<GraphNode*> inputNodes() const;
  bool hasOutputNodes() const;
  bool hasInputNodes() const;
  // The edges leaving the named output port, in edge order.
  std::vector<GraphEdge*> edgesFrom(std::string_view outputPort) const;
  // Sends `value` along one edge: stores it on the edge and hands it to the input member.
  void pushValue(GraphEdge& edge, std::any value);

 protected:
  virtual void declarePorts(PortBuilder& /*ports*/) {}

 private:
  friend class Graph;
  std::vector<GraphNode*> connected(bool outputs) const;

  std::string id_;
  const TypeInfo* type_ = nullptr;
  int computeOrder_ = 0;
  bool explicitOrder_ = false;
  Graph* graph_ = nullptr;
  std::vector<GraphPort> ports_;
};

}  // namespace engine
