/*
 * Moves values between nodes and answers questions about their connections. process() pulls the
 * values waiting on incoming edges, runs the node's own step, then writes its outputs to the
 * outgoing edges and straight into the target ports. Edges keep the last value, so a node can pull
 * it again later. All of this uses the indices set by Graph::rebuild().
 */
#include "engine/graph/graph_node.h"

#include "engine/core/type_registry.h"
#include "engine/graph/graph.h"

namespace engine {

// A node added without type information falls back on its C++ type.
std::string GraphNode::className() const { return type_ ? type_->name : typeNameOf(typeid(*this)); }

void GraphNode::process() {
  pullInputs();
  onProcess();
  pushOutputs();
}

void GraphNode::pullInputs() {
  if (!graph_) return;
  for (const GraphPort& p : ports_) {
    if (p.isOutput || !p.receive) continue;
    for (size_t e : p.edges) {
      const GraphEdge& edge = *graph_->edges()[e];
      // An edge that has carried nothing yet is skipped, so the input keeps what it had. With
      // several edges on a port, the last one is delivered last.
      if (edge.value.has_value()) p.receive(edge.value);
    }
  }
}

void GraphNode::pushOutputs() {
  if (!graph_) return;
  for (const GraphPort& p : ports_) {
    if (!p.isOutput || !p.value) continue;
    for (size_t e : p.edges) {
      GraphEdge& edge = *graph_->edges()[e];
      // Runs once for each edge, not once for each port. Unlike pullInputs, the delivery below
      // passes empty values on too.
      p.value(edge.value);
      const GraphPort& target = edge.to->ports_[edge.toPort];
      if (target.receive) target.receive(edge.value);
    }
  }
}

// Sends a value along one edge at once, outside process(); the target receives it but is not
// processed.
void GraphNode::pushValue(GraphEdge& edge, std::any value) {
  edge.value = std::move(value);
  const GraphPort& target = edge.to->ports_[edge.toPort];
  if (target.receive) target.receive(edge.value);
}

// An input and an output may share a name, hence the flag. The pointer leads into ports_ and is
// good only until the next rebuild.
const GraphPort* GraphNode::port(std::string_view name, bool output) const {
  for (const GraphPort& p : ports_)
    if (p.isOutput == output && (p.name == name || p.identifier == name)) return &p;
  return nullptr;
}

std::vector<GraphNode*> GraphNode::connected(bool outputs) const {
  std::vector<GraphNode*> out;
  if (!graph_) return out;
  for (const GraphPort& p : ports_) {
    if (p.isOutput != outputs) continue;
    for (size_t e : p.edges) {
      const GraphEdge& edge = *graph_->edges()[e];
      // Adds one entry for each edge, so a node joined by two edges appears twice.
      out.push_back(outputs ? edge.to : edge.from);
    }
  }
  return out;
}

std::vector<GraphNode*> GraphNode::outputNodes() const { return connected(true); }
std::vector<GraphNode*> GraphNode::inputNodes() const { return connected(false); }

bool GraphNode::hasOutputNodes() const {
  for (const GraphPort& p : ports_)
    if (p.isOutput && !p.edges.empty()) return true;
  return false;
}

bool GraphNode::hasInputNodes() const {
  for (const GraphPort& p : ports_)
    if (!p.isOutput && !p.edges.empty()) return true;
  return false;
}

std::vector<GraphEdge*> GraphNode::edgesFrom(std::string_view outputPort) const {
  std::vector<GraphEdge*> out;
  const GraphPort* p = port(outputPort, true);
  if (!p || !graph_) return out;
  for (size_t e : p->edges) out.push_back(graph_->edges()[e].get());
  return out;
}

void PortBuilder::fail(std::string_view field, std::string_view what) const {
  // Graph::fail throws, so the line after it is reached only when the builder has no graph.
  if (graph_) graph_->fail(&node_, field, what);
  throw std::invalid_argument(std::string(field) + ": " + std::string(what));
}

}  // namespace engine
