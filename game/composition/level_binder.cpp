/*
 * Gives a scene object its own graph, made from a graph asset, and passes configured objects to a
 * graph as named parameters.
 */
#include "game/composition/level_binder.h"

#include "engine/core/scene_object.h"

namespace game {

void LevelBinder::describe(engine::TypeBuilder<LevelBinder>& t) {
  t.field("_parameters", &LevelBinder::_parameters);
  t.field("levelGraphObject", &LevelBinder::levelGraphObject);
  t.field("characterGraphController", &LevelBinder::characterGraphController);
}

void LevelBinder::onEnable() {
  // Created once: enabling again keeps the existing graph and only links it to the scene anew.
  // Without an asset, nothing happens.
  if (!referenceBinderGraph && levelGraphObject)
    referenceBinderGraph = std::make_unique<engine::Graph>(levelGraphObject->instantiate());
  if (referenceBinderGraph && object().scene()) referenceBinderGraph->linkToScene(*object().scene());
}

void LevelBinder::SetParameters(engine::Graph& graph) const {
  for (const GraphParameter& p : _parameters) graph.setParameter(p.Name, p.Object.get());
}

}  // namespace game
