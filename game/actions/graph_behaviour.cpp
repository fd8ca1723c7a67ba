/*
 * Makes sure an enabled component has a graph, linking it only when its object has a scene.
 */
#include "game/actions/graph_behaviour.h"

#include "engine/core/scene_object.h"

namespace game {

void GraphBehaviour::onEnable() {
  if (!graph) graph = std::make_shared<engine::GraphAsset>();
  if (engine::Scene* scene = object().scene()) graph->graph.linkToScene(*scene);
}

}  // namespace game
