#include "engine/graph/builtin_nodes.h"

#include "engine/graph/graph.h"
#include "engine/graph/graph_parameter_types.h"

namespace engine {

void ParameterNode::declarePorts(PortBuilder& ports) {
  const GraphParameter* p = graph() ? graph()->parameter(parameter) : nullptr;
  if (!p) ports.fail("parameter", "no parameter '" + parameter + "' in the graph");
  // The kinds graph files declare copy in place; a value of another type is copied whole.
  const GraphParameterKind* kind = findGraphParameterKind(p->type);
  void (*assign)(std::any&, const std::any&) = kind ? kind->assign : [](std::any& to, const std::any& from) { to = from; };
  ports.output("Out", p->type, [this, assign](std::any& slot) {
    const GraphParameter* current = graph() ? graph()->parameter(parameter) : nullptr;
    if (!current || !current->value.has_value()) slot.reset();
    else assign(slot, current->value);
  });
}

}  // namespace engine
