#pragma once
// Connects a level scene's objects to its level graph. When enabled it makes its
// working copy of the level graph (once) and links it to its scene; the level
// composition picks one binder and gives the working copy to the level's actor.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/graph_parameter.h"

namespace game {

class LevelBinder : public engine::Component {
 public:
  std::vector<GraphParameter> _parameters;
  std::shared_ptr<engine::GraphAsset> levelGraphObject;
  // The working copy; empty until the binder is first enabled.
  std::unique_ptr<engine::Graph> referenceBinderGraph;
  // Character settings: the graph a character of this level may run.
  std::shared_ptr<engine::GraphAsset> characterGraphController;

  void onEnable() override;
  // Sets each parameter on `graph` by name, in list order.
  void SetParameters(engine::Graph& graph) const;

  static void describe(engine::TypeBuilder<LevelBinder>& t);
};

}  // namespace game
