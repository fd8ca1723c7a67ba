#pragma once
// Runs an actor's graph: creates and links the runtime instances of its action nodes
// (Init), then processes the graph's nodes in compute order once per frame (Run). Of
// the action nodes only root machines do anything when processed: they tick their
// runtime instance, which ticks its current child, and so on down.
//
//   ActorGraphProcessor& p = ...;  // from ActorGraphProcessor::Factory (argument: graph)
//   p.Init();                       // every runtime instance made, then every link
//   p.Run();                        // each frame
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/di/factory.h"

namespace engine {
class Container;
class Graph;
class GraphNode;
}  // namespace engine

namespace game {

class ActorGraphProcessor {
 public:
  using Factory = engine::Factory<ActorGraphProcessor, engine::Graph*>;
  static void describe(engine::TypeBuilder<ActorGraphProcessor>& t);

  // Made by the factory, which injects the actor's container.
  explicit ActorGraphProcessor(engine::Graph* graph);
  ActorGraphProcessor(engine::Container* container, engine::Graph* graph);
  virtual ~ActorGraphProcessor() = default;

  // Sorts the graph's nodes by compute order (stable) into processList.
  void UpdateComputeOrder();
  // Init(container) on every node binder, then ReconstructConnections on every one. An
  // error stops it at that node.
  void Init();
  // Processes the nodes of processList in order; the count is taken first. Action
  // nodes whose processing would do nothing (no process step of their own, no data
  // edge) are left out, so a frame costs the roots' ticks and the data nodes only.
  void Run();
  const std::vector<engine::GraphNode*>& GetProcessList() const { return processList; }
  engine::Graph* GetGraph() const { return _graph; }

  std::vector<engine::GraphNode*> processList;

 private:
  static bool NeedsProcessing(const engine::GraphNode& node);

  std::vector<engine::GraphNode*> _runList;  // processList without the idle action nodes
  engine::Container* _container = nullptr;
  engine::Graph* _graph = nullptr;
};

}  // namespace game
