#pragma once
// A runtime graph: nodes in stored order, edges from an output port to an input port,
// and exposed parameters. Every user (an actor, a bot, a level binder) works on its own
// copy made with `clone()` (or `GraphAsset::instantiate()`), so setting a parameter or
// processing nodes in one copy never shows in another.
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/graph/graph_node.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

struct GraphEdge {
  GraphNode* from = nullptr;
  std::string output;  // display name of the output port ("Out 0")
  GraphNode* to = nullptr;
  std::string input;
  size_t fromPort = 0;  // index into from->ports()
  size_t toPort = 0;    // index into to->ports()
  std::any value;       // the last value pushed along the edge
};

// A named value of the graph that designers and code set from outside (scene
// objects above all); parameter nodes push it into the nodes that need it.
struct GraphParameter {
  std::string name;
  std::string typeName;  // "SceneObject", "Transform", "Float", "Int", "Bool", "String", "Vector2", "Vector3", "Color"
  std::type_index type = typeid(void);
  std::any value;         // empty for a scene reference that is not set
  std::string reference;  // the authored object path of a scene reference, resolved by linkToScene
};

class Graph {
 public:
  Graph() = default;  // an empty graph
  Graph(Graph&& other) noexcept;
  Graph& operator=(Graph&& other) noexcept;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
  ~Graph();

  // A deep copy: new node instances with the same described fields (reference and
  // asset fields shared, not cloned), the same edges and the same parameter values.
  // Members a node class does not describe start at their defaults in the copy.
  Graph clone() const;

  // The graph's class ("Graph" unless the file names one); copies compare equal.
  const std::string& graphClass() const { return graphClass_; }
  void setGraphClass(std::string name) { graphClass_ = std::move(name); }
  // The content path of the file it came from (for messages).
  const std::string& sourcePath() const { return sourcePath_; }
  void setSourcePath(std::string path) { sourcePath_ = std::move(path); }

  // Nodes in stored order.
  const std::vector<GraphNode*>& nodes() const { return order_; }
  GraphNode* node(std::string_view id) const;
  template <typename T>
  T* nodeAs(std::string_view id) const {
    return dynamic_cast<T*>(node(id));
  }
  // Nodes sorted by compute order, ascending, stored order among equal values.
  std::vector<GraphNode*> computeOrderList() const;
  const std::vector<std::unique_ptr<GraphEdge>>& edges() const { return edges_; }
  // The nodes connected to `node`'s outputs, in port order, then edge order.
  std::vector<GraphNode*> connectedOutputs(const GraphNode& node) const { return node.outputNodes(); }

  // Processing: one node, or every node in stored order that passes `filter`.
  void process(GraphNode& node) { node.process(); }
  void processAll(const std::function<bool(const GraphNode&)>& filter = {});

  // Parameters.
  const std::vector<GraphParameter>& parameters() const { return parameters_; }
  const GraphParameter* parameter(std::string_view name) const;
  // Sets a parameter by name. Returns false (and logs a warning) when there is no such
  // parameter or the value is of another type.
  template <typename V>
  bool setParameter(std::string_view name, V value) {
    return setParameterValue(name, std::any(std::move(value)));
  }
  // A scene object for a SceneObject or Transform parameter (null clears it).
  bool setParameter(std::string_view name, SceneObject* object);
  bool setParameter(std::string_view name, std::nullptr_t) { return clearParameter(name); }
  // Empties a parameter: the inputs it feeds reset to their defaults when it is pushed.
  bool clearParameter(std::string_view name);
  bool setParameterValue(std::string_view name, std::any value);
  template <typename V>
  std::optional<V> parameterValue(std::string_view name) const {
    const GraphParameter* p = parameter(name);
    if (!p) return std::nullopt;
    if (const V* v = std::any_cast<V>(&p->value)) return *v;
    return std::nullopt;
  }

  // Links the graph to a scene: scene-object parameters authored as {"ref": "A/B"}
  // resolve against the scene's objects. Unresolved references are logged and stay empty.
  void linkToScene(Scene& scene);

  // Building (the loader uses these; code may build graphs too).
  // Adds a node, taking ownership. `computeOrder` empty = computed from the edges.
  GraphNode& addNode(std::unique_ptr<GraphNode> node, std::string id, const TypeInfo* type,
                     std::optional<int> computeOrder = std::nullopt);
  void addParameter(GraphParameter parameter);
  // Connects an output port (display name or identifier) to an input port and
  // rebuilds the ports. Throws ContentError naming the node and port when either
  // port does not exist or the types differ.
  void connect(GraphNode& from, std::string output, GraphNode& to, std::string input);
  // Adds an edge without rebuilding; call rebuild() after the last one.
  void addEdge(GraphNode& from, std::string output, GraphNode& to, std::string input);
  // Declares every node's ports, resolves the edges and assigns compute orders.
  void rebuild();

  // "<file>: node '<id>' (<class>), field '<field>'" for messages about content.
  std::string where(const GraphNode* node, std::string_view field) const;
  [[noreturn]] void fail(const GraphNode* node, std::string_view field, std::string_view what) const;

 private:
  void adopt();  // points every node back at this graph
  void declarePorts(GraphNode& node);
  void resolveEdges();
  void assignComputeOrder();
  [[noreturn]] void failOnCycle(const std::unordered_map<const GraphNode*, int>& pending) const;

  std::string graphClass_ = "Graph";
  std::string sourcePath_;
  std::vector<std::unique_ptr<GraphNode>> owned_;
  std::vector<GraphNode*> order_;
  std::vector<std::unique_ptr<GraphEdge>> edges_;
  std::vector<GraphParameter> parameters_;
};

}  // namespace engine
