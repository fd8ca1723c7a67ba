/*
 * Hands the component's stored parameter list and the given graph to GraphBindings.
 */
#include "game/composition/runtime_references_binder.h"

#include "game/actions/graph_bindings.h"

namespace game {

void RuntimeReferencesBinder::Bind(engine::Graph& graph) const { GraphBindings::Bind(graph, _parameters); }

}  // namespace game
