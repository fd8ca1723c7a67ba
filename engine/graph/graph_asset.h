#pragma once
// A graph file of the content folder ("Graphs/Guard.json"), loaded once and copied
// for each user. The format is in docs/graph-format.md:
//
//   {"class": "ActorGraph",
//    "parameters": [{"name": "Target", "type": "SceneObject", "value": {"ref": "Level/Door"}}],
//    "nodes": [{"id": "n1", "type": "ParameterNode", "computeOrder": 0, "fields": {"parameter": "Target"}}, ...],
//    "edges": [{"from": "n1", "output": "Out", "to": "n2", "input": "inObject"}]}
//
// Load errors name the file, the node and the field:
//   "Graphs/Guard.json: node 'n2' (ActorWait), field 'duration': expected a number"
#include <string>

#include "engine/core/assets.h"
#include "engine/graph/graph.h"

namespace engine {

class World;

class GraphAsset : public Asset {
 public:
  // The graph as authored. Users never change it; they work on copies.
  Graph graph;

  // A new deep copy for one user.
  Graph instantiate() const { return graph.clone(); }
};

// Reads a graph document; `world` (may be null) loads the assets node fields name.
// Throws ContentError naming `file`, the node and the field.
Graph readGraph(const Json& document, const std::string& file, World* world);

// Registers the graph classes (GraphNode, ParameterNode, the value nodes, GraphAsset).
// Calls registerCoreTypes() first; calling it again does nothing.
void registerGraphTypes();
// registerGraphTypes() plus the GraphAsset loader of the world's assets.
void installGraphs(World& world);

}  // namespace engine
