#include "engine/graph/builtin_nodes.h"

#include "engine/graph/graph.h"

namespace engine {

void ParameterNode::declarePorts(PortBuilder& ports) {
  const GraphParameter* p = graph() ? graph()->parameter(parameter) : nullptr;
  if (!p) ports.fail("parameter", "no parameter '" + parameter + "' in the graph");
  ports.output("Out", p->type, [this]() -> std::any {
    const GraphParameter* current = graph() ? graph()->parameter(parameter) : nullptr;
    return current ? current->value : std::any();
  });
}

}  // namespace engine
