#pragma once
// The installer of a stand-alone actor: an actor that runs a graph of its own, with no
// character and no pool. It sits with an ObjectContext on the actor's object and binds,
// in its sub-container: the actor on that object with its components, the graph (this
// installer's copy of `_baseGraph`, so the asset stays as authored), the graph
// processor over it (single, from its constructor), the general actions and the "Bind"
// group. When the object starts, the actor runs the graph.
//
//   {"name": "Showcase", "components": [
//     {"type": "ObjectContext"},
//     {"type": "ActorGraphMonoInstaller", "_baseGraph": "Graphs/Showcase.json"}]}
#include <memory>

#include "engine/di/scene_installer.h"
#include "engine/graph/graph_asset.h"

namespace game {

class ActorGraphMonoInstaller : public engine::SceneInstaller {
 public:
  static void describe(engine::TypeBuilder<ActorGraphMonoInstaller>& t) {
    t.field("_baseGraph", &ActorGraphMonoInstaller::_baseGraph);
  }

  // Throws when `_baseGraph` is not set, naming the object.
  void installBindings(engine::Container& container) override;
  void onStart() override;

  // The copy the actor runs (null until installed).
  engine::Graph* graph() const { return _graph.get(); }

  std::shared_ptr<engine::GraphAsset> _baseGraph;

 private:
  std::unique_ptr<engine::Graph> _graph;
  engine::Container* _container = nullptr;
};

}  // namespace game
