/*
 * Owns nodes, edges and parameters, and keeps ports, edge indices and compute orders in step.
 * Nodes and edges enter through addNode and addEdge; rebuild() then declares the ports, matches
 * edges to them by name and derives the orders, so it must run after the last such change and
 * before values flow. connect() does this for a single edge and takes it back on failure.
 * Parameters are type-erased values set by code or, for authored object paths, by linkToScene.
 * Faulty content throws ContentError through fail(), while a bad parameter name or type only logs
 * a warning and returns false.
 */
#include "engine/graph/graph.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/core/content_error.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/graph/graph_parameter_types.h"

namespace engine {
namespace {

// "Out 3" or "3" for a dynamic list with prefix "Out " gives 3; otherwise -1.
int dynamicIndexOf(std::string_view name, std::string_view prefix) {
  std::string_view digits = name;
  if (!prefix.empty() && name.substr(0, prefix.size()) == prefix) digits = name.substr(prefix.size());
  // At most six digits keep std::stoi inside the range of int: the largest index accepted is
  // 999999.
  if (digits.empty() || digits.size() > 6) return -1;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  return std::stoi(std::string(digits));
}

// void on either side matches every type. Otherwise the types must be equal, for nothing is
// converted along an edge: a float output does not fit an int input.
bool compatible(std::type_index out, std::type_index in) {
  return out == in || out == typeid(void) || in == typeid(void);
}

// Splits at the first slash: "Level/Door" picks a root named "Level" and asks it for "Door". If
// that root lacks the rest, the search goes on, since another root may have the same name.
SceneObject* findInScene(Scene& scene, std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (SceneObject* root : scene.rootObjects()) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    if (SceneObject* found = root->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace

Graph::Graph(Graph&& other) noexcept
    : graphClass_(std::move(other.graphClass_)),
      sourcePath_(std::move(other.sourcePath_)),
      owned_(std::move(other.owned_)),
      order_(std::move(other.order_)),
      edges_(std::move(other.edges_)),
      parameters_(std::move(other.parameters_)) {
  // The nodes stay where they are on the heap, so the pointers in order_ and edges_ remain good.
  // Only each node's graph_ still points at the graph moved from.
  adopt();
}

Graph& Graph::operator=(Graph&& other) noexcept {
  if (this != &other) {
    graphClass_ = std::move(other.graphClass_);
    sourcePath_ = std::move(other.sourcePath_);
    // Destroys the nodes held so far; pointers to them kept by callers dangle from here on.
    owned_ = std::move(other.owned_);
    order_ = std::move(other.order_);
    edges_ = std::move(other.edges_);
    parameters_ = std::move(other.parameters_);
    adopt();
  }
  return *this;
}

Graph::~Graph() = default;

void Graph::adopt() {
  for (GraphNode* n : order_) n->graph_ = this;
}

Graph Graph::clone() const {
  Graph copy;
  copy.graphClass_ = graphClass_;
  copy.sourcePath_ = sourcePath_;
  copy.parameters_ = parameters_;
  // Leads from each source node to its twin, so that the edges below join the new nodes and not
  // the old ones.
  std::unordered_map<const GraphNode*, GraphNode*> map;
  for (const GraphNode* source : order_) {
    const TypeInfo* info = source->type_;
    if (!info || !info->create) fail(source, "type", "the node class cannot be copied (not registered or abstract)");
    std::unique_ptr<GraphNode> made = info->createAs<GraphNode>();
    if (!made) fail(source, "type", "the node class cannot be copied");
    // Field functions take the most derived object.
    copyFields(*info, dynamic_cast<void*>(made.get()), dynamic_cast<const void*>(source), kFieldSerialized);
    // Only an explicit order is handed on. A computed one is left out, so rebuild() derives it
    // again and later edges can still change it.
    GraphNode& added = copy.addNode(std::move(made), source->id_, info,
                                    source->explicitOrder_ ? std::optional<int>(source->computeOrder_) : std::nullopt);
    map[source] = &added;
  }
  for (const auto& e : edges_) {
    copy.addEdge(*map[e->from], e->output, *map[e->to], e->input);
    // addEdge has just appended this edge, so back() is its copy. Carrying the value over lets
    // pullInputs work in the copy before the feeding node has run there.
    copy.edges_.back()->value = e->value;
  }
  copy.rebuild();
  return copy;
}

// Returns the first match in stored order. addNode does not test for duplicate ids, so a second
// node with the same id can't be reached through here.
GraphNode* Graph::node(std::string_view id) const {
  for (GraphNode* n : order_)
    if (n->id_ == id) return n;
  return nullptr;
}

std::vector<GraphNode*> Graph::computeOrderList() const {
  std::vector<GraphNode*> list = order_;
  std::stable_sort(list.begin(), list.end(),
                   [](const GraphNode* a, const GraphNode* b) { return a->computeOrder_ < b->computeOrder_; });
  return list;
}

void Graph::processAll(const std::function<bool(const GraphNode&)>& filter) {
  // The count is taken first: nodes added while processing wait for the next pass.
  const std::vector<GraphNode*> list = order_;
  // Goes by stored order, not compute order: a node stored ahead of its source pulls whatever an
  // earlier push left on the edge.
  for (GraphNode* n : list)
    if (!filter || filter(*n)) n->process();
}

const GraphParameter* Graph::parameter(std::string_view name) const {
  for (const GraphParameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

bool Graph::setParameter(std::string_view name, SceneObject* object) {
  // The cast is sound because this method is not const: the pointer leads into this graph's own
  // parameters_.
  auto* p = const_cast<GraphParameter*>(parameter(name));
  if (!p) {
    Log::warning("Graph {0}: no parameter '{1}'", sourcePath_, name);
    return false;
  }
  if (p->type == typeid(Ref<SceneObject>)) {
    p->value = Ref<SceneObject>(object);
  } else if (p->type == typeid(Ref<Transform>)) {
    // A Transform parameter is also set by naming its object, so callers need not know which of
    // the two kinds they have.
    p->value = Ref<Transform>(object ? &object->transform() : nullptr);
  } else {
    Log::warning("Graph {0}: parameter '{1}' takes {2}, not a scene object", sourcePath_, name, p->typeName);
    return false;
  }
  p->reference.clear();  // set by code: a later scene link keeps it
  return true;
}

bool Graph::clearParameter(std::string_view name) {
  auto* p = const_cast<GraphParameter*>(parameter(name));
  if (!p) {
    Log::warning("Graph {0}: no parameter '{1}'", sourcePath_, name);
    return false;
  }
  // Empties the std::any itself, so parameterValue() returns nullopt afterwards.
  p->value.reset();
  p->reference.clear();
  return true;
}

bool Graph::setParameterValue(std::string_view name, std::any value) {
  auto* p = const_cast<GraphParameter*>(parameter(name));
  if (!p) {
    Log::warning("Graph {0}: no parameter '{1}'", sourcePath_, name);
    return false;
  }
  // Object pointers and refs take the SceneObject overload, which makes a Transform of them where
  // the parameter wants one.
  if (auto* object = std::any_cast<SceneObject*>(&value)) return setParameter(name, *object);
  if (auto* ref = std::any_cast<Ref<SceneObject>>(&value)) return setParameter(name, ref->get());
  // The test below demands the exact type, so 0.5 (a double) and 3 (an int) become float first.
  // Other parameter types get no such help: a double given to an int parameter is refused.
  if (p->type == typeid(float)) {
    if (auto* d = std::any_cast<double>(&value)) value = static_cast<float>(*d);
    if (auto* i = std::any_cast<int>(&value)) value = static_cast<float>(*i);
  }
  // An empty value passes whatever the parameter's type is, and leaves the parameter empty.
  if (value.has_value() && value.type() != p->type) {
    Log::warning("Graph {0}: parameter '{1}' takes {2}, not {3}", sourcePath_, name, p->typeName,
                 graphTypeName(value.type()));
    return false;
  }
  p->value = std::move(value);
  p->reference.clear();
  return true;
}

void Graph::linkToScene(Scene& scene) {
  for (GraphParameter& p : parameters_) {
    // The path is kept after linking, whether or not it was found, so another call resolves it
    // afresh. Parameters set or cleared by code have no path left and are skipped.
    if (p.reference.empty()) continue;
    SceneObject* object = findInScene(scene, p.reference);
    if (!object) {
      Log::warning("Graph {0}: parameter '{1}' refers to '{2}', which is not in scene {3}", sourcePath_, p.name,
                   p.reference, scene.name());
      continue;
    }
    if (p.type == typeid(Ref<Transform>)) p.value = Ref<Transform>(&object->transform());
    else p.value = Ref<SceneObject>(object);
  }
}

GraphNode& Graph::addNode(std::unique_ptr<GraphNode> node, std::string id, const TypeInfo* type,
                          std::optional<int> computeOrder) {
  // Taken before `node` is moved into owned_, after which the unique_ptr is null.
  GraphNode& n = *node;
  n.id_ = std::move(id);
  n.type_ = type;
  n.graph_ = this;
  n.explicitOrder_ = computeOrder.has_value();
  // Without an explicit order the 0 is only a placeholder until assignComputeOrder replaces it.
  n.computeOrder_ = computeOrder.value_or(0);
  owned_.push_back(std::move(node));
  order_.push_back(&n);
  return n;
}

void Graph::addParameter(GraphParameter parameter) { parameters_.push_back(std::move(parameter)); }

// The names are stored unchecked; resolveEdges tests them. Each edge is its own heap object, so a
// GraphEdge pointer survives the growth of edges_.
void Graph::addEdge(GraphNode& from, std::string output, GraphNode& to, std::string input) {
  auto e = std::make_unique<GraphEdge>();
  e->from = &from;
  e->output = std::move(output);
  e->to = &to;
  e->input = std::move(input);
  edges_.push_back(std::move(e));
}

void Graph::connect(GraphNode& from, std::string output, GraphNode& to, std::string input) {
  addEdge(from, std::move(output), to, std::move(input));
  try {
    rebuild();
  } catch (...) {
    // The failed rebuild may have stopped halfway, with ports declared but edges unresolved.
    // Dropping the new edge, which is the last one, and rebuilding brings the earlier state back,
    // provided the other edges were valid; then the first error goes on to the caller.
    edges_.pop_back();
    rebuild();
    throw;
  }
}

// The order is fixed: declaring ports discards their edge lists, which resolveEdges fills again by
// looking up the new ports.
void Graph::rebuild() {
  for (GraphNode* n : order_) declarePorts(*n);
  resolveEdges();
  assignComputeOrder();
}

void Graph::declarePorts(GraphNode& node) {
  PortBuilder builder(this, node);
  node.declarePorts(builder);
  node.ports_.clear();
  for (PortBuilder::Entry& entry : builder.entries_) {
    if (!entry.portCount) {
      node.ports_.push_back(std::move(entry.port));
      continue;
    }
    // A dynamic list: one port more than the connected edges, at least portCount.
    int connectedEdges = 0;
    // The highest index in use and its edge are kept so that the error can name the port that lies
    // out of range.
    int highest = -1;
    const GraphEdge* highestEdge = nullptr;
    for (const auto& e : edges_) {
      if (e->from != &node) continue;
      const int index = dynamicIndexOf(e->output, entry.prefix);
      if (index < 0) continue;
      ++connectedEdges;
      if (index > highest) {
        highest = index;
        highestEdge = e.get();
      }
    }
    // With portCount 1 and edges on "Out 0" and "Out 2", count is max(1, 2 + 1) = 3 and index 2
    // fits. With edges on "Out 0" and "Out 5" it is 3 as well, and 5 is refused.
    const int count = std::max(*entry.portCount, connectedEdges + 1);
    if (highest >= count) {
      fail(&node, highestEdge->output,
           "the node offers " + std::to_string(count) + " output ports ('" + entry.prefix + "0' to '" + entry.prefix +
               std::to_string(count - 1) + "'; portCount " + std::to_string(*entry.portCount) + ", " +
               std::to_string(connectedEdges) + " connected edges)");
    }
    *entry.portCount = count;
    for (int i = 0; i < count; ++i) {
      GraphPort p = entry.port;
      p.name = entry.prefix + std::to_string(i);
      p.identifier = std::to_string(i);
      p.dynamicIndex = i;
      node.ports_.push_back(std::move(p));
    }
  }
}

void Graph::resolveEdges() {
  for (GraphNode* n : order_)
    for (GraphPort& p : n->ports_) p.edges.clear();
  for (size_t i = 0; i < edges_.size(); ++i) {
    GraphEdge& e = *edges_[i];
    const GraphPort* out = e.from->outputPort(e.output);
    if (!out) fail(e.from, e.output, "no output port '" + e.output + "'");
    const GraphPort* in = e.to->inputPort(e.input);
    if (!in) fail(e.to, e.input, "no input port '" + e.input + "'");
    if (!compatible(out->type, in->type)) {
      fail(e.to, e.input,
           "the edge from node '" + e.from->id_ + "' port '" + out->name + "' carries " + graphTypeName(out->type) +
               ", the port takes " + graphTypeName(in->type));
    }
    // Edges may name a port by its identifier; from here on they carry the display name, so "3"
    // becomes "Out 3".
    e.output = out->name;
    e.input = in->name;
    // Indices are stored instead of pointers because ports_ is filled anew at each rebuild. Ports
    // in turn hold indices into edges_, so removing an edge from the middle would call for a
    // rebuild.
    e.fromPort = static_cast<size_t>(out - e.from->ports_.data());
    e.toPort = static_cast<size_t>(in - e.to->ports_.data());
    e.from->ports_[e.fromPort].edges.push_back(i);
    e.to->ports_[e.toPort].edges.push_back(i);
  }
}

void Graph::assignComputeOrder() {
  // Depth from the sources: a node comes after every node feeding its inputs. Orders
  // written in the file win. Edges that form a cycle are refused: a node on one would
  // wait for itself.
  std::unordered_map<const GraphNode*, int> pending, depth;
  for (GraphNode* n : order_) {
    pending[n] = 0;
    depth[n] = 0;
  }
  // Counts edges, not distinct sources: two edges from one node to another count twice and are
  // taken off twice below.
  for (const auto& e : edges_) ++pending[e->to];
  std::vector<GraphNode*> ready;
  for (GraphNode* n : order_)
    if (pending[n] == 0) ready.push_back(n);
  for (size_t r = 0; r < ready.size(); ++r) {
    GraphNode* n = ready[r];
    for (const auto& e : edges_) {
      if (e->from != n) continue;
      // Keeps the longest path. For A->B, A->C and B->C, C first gets depth 1 from A, then 2 from
      // B, and joins `ready` only after both.
      depth[e->to] = std::max(depth[e->to], depth[n] + 1);
      if (--pending[e->to] == 0) ready.push_back(e->to);
    }
  }
  // Nodes on a cycle never drop to zero pending edges, so they are absent from `ready`. This holds
  // for nodes with explicit orders too.
  if (ready.size() < order_.size()) failOnCycle(pending);
  for (GraphNode* n : order_)
    if (!n->explicitOrder_) n->computeOrder_ = depth[n];
}

void Graph::failOnCycle(const std::unordered_map<const GraphNode*, int>& pending) const {
  // Every node left waiting is on a cycle or fed by one. Walking back along edges from
  // waiting nodes must revisit a node; the walk from that node back to itself is a cycle.
  const GraphNode* start = nullptr;
  for (GraphNode* n : order_)
    if (pending.at(n) > 0) {
      start = n;
      break;
    }
  std::vector<const GraphEdge*> walk;  // walk[i] feeds the node walk[i-1] came from
  std::unordered_map<const GraphNode*, size_t> seen{{start, 0}};
  const GraphNode* at = start;
  for (;;) {
    const GraphEdge* in = nullptr;
    // An edge is always found: a node still waiting has at least one incoming edge whose source is
    // waiting as well.
    for (const auto& e : edges_)
      if (e->to == at && pending.at(e->from) > 0) {
        in = e.get();
        break;
      }
    walk.push_back(in);
    at = in->from;
    // `seen` holds how many edges had been walked when a node was reached; those lead up to the
    // cycle and are cut. With B->C, A->B and B->A, starting at C, B is reached after 1 edge and
    // met again after 3, so B->C goes and the message reads 'B' -> 'A' -> 'B'.
    if (auto found = seen.find(at); found != seen.end()) {
      walk.erase(walk.begin(), walk.begin() + static_cast<std::ptrdiff_t>(found->second));
      break;
    }
    seen.emplace(at, walk.size());
  }
  // The walk runs against the edges: reverse it to name the cycle in edge direction.
  std::reverse(walk.begin(), walk.end());
  std::string path = "'" + walk.front()->from->id_ + "'";
  for (const GraphEdge* e : walk) path += " -> '" + e->to->id_ + "'";
  fail(walk.front()->from, walk.front()->output, "the edges form a cycle (" + path + "); a graph's edges may not loop");
}

std::string Graph::where(const GraphNode* node, std::string_view field) const {
  // A graph built in code without a source path shows as "<graph>".
  std::string out = sourcePath_.empty() ? std::string("<graph>") : sourcePath_;
  if (node) out += ": node '" + node->id_ + "' (" + node->className() + ")";
  if (!field.empty()) out += std::string(node ? ", " : ": ") + "field '" + std::string(field) + "'";
  return out;
}

void Graph::fail(const GraphNode* node, std::string_view field, std::string_view what) const {
  throw ContentError(where(node, field) + ": " + std::string(what));
}

}  // namespace engine
