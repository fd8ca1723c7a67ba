/*
 * Turns a JSON graph document into a Graph, registers the graph classes by name, and hooks the
 * reader up as the loader for GraphAsset. readGraph reads parameters, then nodes, then edges,
 * because edges look up nodes by id, and calls rebuild() once at the end, where port names, port
 * types and cycles are checked. Reading is strict: unknown keys, duplicate names and wrong types
 * throw ContentError with the file and the place, and no partly read graph is returned.
 */
#include "engine/graph/graph_asset.h"

#include <set>

#include "engine/core/core_types.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/graph/builtin_nodes.h"
#include "engine/graph/graph_parameter_types.h"

namespace engine {
namespace {

// Node settings come from a file, not a scene: there are no objects to refer to.
class GraphReadContext : public ReadContext {
 public:
  using ReadContext::ReadContext;
  SceneObject* findObject(const std::string&) override {
    fail("a graph file cannot refer to scene objects; give them through a parameter");
  }
};

[[noreturn]] void failAt(const std::string& file, const std::string& place, std::string_view field,
                         std::string_view what) {
  std::string out = file + ": " + place;
  if (!field.empty()) out += ", field '" + std::string(field) + "'";
  throw ContentError(out + ": " + std::string(what));
}

// Refuses keys outside the list, so a misspelt "computeOrder" is reported instead of being passed
// over. Callers make sure first that the value is an object.
void checkKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
               const std::string& place) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (auto k : allowed) known = known || k == key;
    if (!known) failAt(file, place, key, "unknown key");
  }
}

const Json& arrayOf(const Json& document, const char* key, const std::string& file) {
  // Static because the function returns a reference, which must outlive the call when the key is
  // missing.
  static const Json kEmpty = Json::array();
  if (!document.contains(key)) return kEmpty;
  const Json& value = document[key];
  // Only a missing key counts as an empty list; a key that is present with null is an error.
  if (!value.is_array()) failAt(file, "graph", key, "expected an array");
  return value;
}

// A missing key, a value that is not a string and an empty string all give the same error.
std::string textOf(const Json& object, const char* key, const std::string& file, const std::string& place) {
  if (!object.contains(key) || !object[key].is_string() || object[key].get<std::string>().empty())
    failAt(file, place, key, "expected a non-empty text");
  return object[key].get<std::string>();
}

void readParameters(Graph& graph, const Json& list, const std::string& file, World* world) {
  std::set<std::string> names;
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& p = list[i];
    const std::string place = "parameters[" + std::to_string(i) + "]";
    if (!p.is_object()) failAt(file, place, "", "expected an object");
    checkKeys(p, {"name", "type", "value"}, file, place);
    GraphParameter parameter;
    parameter.name = textOf(p, "name", file, place);
    // Once the name is known, errors give it in place of the index, which is easier to find in the
    // file.
    const std::string placeNamed = "parameter '" + parameter.name + "'";
    if (!names.insert(parameter.name).second) failAt(file, placeNamed, "name", "a second parameter of this name");
    parameter.typeName = textOf(p, "type", file, placeNamed);
    const GraphParameterKind* kind = findGraphParameterKind(parameter.typeName);
    if (!kind)
      failAt(file, placeNamed, "type",
             "unknown parameter type '" + parameter.typeName + "' (known: " + graphParameterKindNames() + ")");
    parameter.type = kind->type;
    // A missing "value" and an explicit null mean the same: the parameter starts out empty.
    const Json value = p.contains("value") ? p["value"] : Json(nullptr);
    if (kind->sceneReference) {
      if (!value.is_null()) {
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
          failAt(file, placeNamed, "value", "expected a reference {\"ref\": \"Object/Path\"} or null");
        // Only the path is stored, since no scene is at hand here; Graph::linkToScene looks the
        // object up later.
        parameter.reference = value["ref"].get<std::string>();
      }
    } else if (!value.is_null()) {
      GraphReadContext context(world, ContentLocation{file, placeNamed, "", "value"});
      try {
        parameter.value = kind->read(value, context);
      } catch (const ContentError& ex) {
        // The reader's message may open with its own description of the place. That prefix is cut
        // off, so that failAt does not state the location twice; a message without it is kept
        // whole.
        const std::string prefix = context.where.describe() + ": ";
        const std::string message = ex.what();
        failAt(file, placeNamed, "value", message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message);
      }
    }
    graph.addParameter(std::move(parameter));
  }
}

void readNodeFields(const Graph& graph, const TypeInfo& info, GraphNode& node, const Json& fields,
                    const std::string& file, World* world) {
  GraphReadContext context(world, ContentLocation{file, node.id(), info.name, ""});
  try {
    // Field functions take the most derived object.
    readFields(info, dynamic_cast<void*>(&node), fields, context);
    context.finish();
  } catch (const ContentError& ex) {
    // Restate the core's message in the graph form "node '<id>' (<class>), field '<name>'".
    const std::string prefix = context.where.describe() + ": ";
    const std::string message = ex.what();
    // The field comes from the context as it stands when the error is caught, since the context
    // was created with an empty one.
    graph.fail(&node, context.where.field, message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message);
  }
}

void readNodes(Graph& graph, const Json& list, const std::string& file, World* world) {
  // Relies on registerGraphTypes() having run, which readGraph sees to; without it `base` would be
  // null and the derivesFrom test below would dereference it.
  const TypeInfo* base = TypeRegistry::global().find<GraphNode>();
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& n = list[i];
    const std::string place = "nodes[" + std::to_string(i) + "]";
    if (!n.is_object()) failAt(file, place, "", "expected an object");
    const std::string id = textOf(n, "id", file, place);
    // A missing type, or one that is not a string, becomes an empty name and is reported below as
    // an unknown node class.
    const std::string typeName = n.contains("type") && n["type"].is_string() ? n["type"].get<std::string>() : "";
    const std::string nodePlace = "node '" + id + "' (" + typeName + ")";
    checkKeys(n, {"id", "type", "computeOrder", "fields"}, file, nodePlace);
    // Ids must be unique because edges name their nodes by id and Graph::node returns the first
    // match.
    if (graph.node(id)) failAt(file, nodePlace, "id", "a second node with this id");
    const TypeInfo* info = TypeRegistry::global().find(typeName);
    if (!info) failAt(file, nodePlace, "type", "unknown node class '" + typeName + "'");
    if (!info->derivesFrom(base->type)) failAt(file, nodePlace, "type", "'" + typeName + "' is not a graph node class");
    std::unique_ptr<GraphNode> made = info->createAs<GraphNode>();
    if (!made) failAt(file, nodePlace, "type", "the node class '" + typeName + "' cannot be created");
    // Stays empty when the file gives no order, which is not the same as 0: an empty order is
    // computed from the edges, while a written 0 is kept.
    std::optional<int> order;
    if (n.contains("computeOrder")) {
      if (!n["computeOrder"].is_number_integer()) failAt(file, nodePlace, "computeOrder", "expected an integer");
      order = n["computeOrder"].get<int>();
    }
    GraphNode& node = graph.addNode(std::move(made), id, info, order);
    // Fields are read before the rebuild() in readGraph, so the node has its settings when its
    // ports are declared.
    if (n.contains("fields")) readNodeFields(graph, *info, node, n["fields"], file, world);
  }
}

void readEdges(Graph& graph, const Json& list, const std::string& file) {
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& e = list[i];
    const std::string place = "edges[" + std::to_string(i) + "]";
    if (!e.is_object()) failAt(file, place, "", "expected an object");
    checkKeys(e, {"from", "output", "to", "input"}, file, place);
    const std::string from = textOf(e, "from", file, place);
    const std::string to = textOf(e, "to", file, place);
    GraphNode* source = graph.node(from);
    if (!source) failAt(file, place, "from", "no node '" + from + "'");
    GraphNode* target = graph.node(to);
    if (!target) failAt(file, place, "to", "no node '" + to + "'");
    // Only the node ids have been checked so far. The nodes have no ports yet, so port names are
    // kept as written until rebuild() resolves them. The order in the file becomes the order in
    // which the edges of one port are served.
    graph.addEdge(*source, textOf(e, "output", file, place), *target, textOf(e, "input", file, place));
  }
}

}  // namespace

Graph readGraph(const Json& document, const std::string& file, World* world) {
  // Runs ahead of all reading, so readGraph also works for callers that never called
  // installGraphs.
  registerGraphTypes();
  if (!document.is_object()) failAt(file, "graph", "", "expected a JSON object");
  checkKeys(document, {"class", "parameters", "nodes", "edges"}, file, "graph");
  Graph graph;
  graph.setSourcePath(file);
  // Without "class" the graph keeps its default class name, "Graph".
  if (document.contains("class")) graph.setGraphClass(textOf(document, "class", file, "graph"));
  readParameters(graph, arrayOf(document, "parameters", file), file, world);
  readNodes(graph, arrayOf(document, "nodes", file), file, world);
  readEdges(graph, arrayOf(document, "edges", file), file);
  graph.rebuild();
  return graph;
}

// A node class has to be in the registry before a file can name it, as readNodes finds classes by
// this text. Renaming an entry breaks the files that use the old name.
void registerGraphTypes() {
  registerCoreTypes();
  auto& types = TypeRegistry::global();
  types.add<GraphAsset, Asset>("GraphAsset");
  types.add<GraphNode>("GraphNode");
  types.add<ParameterNode, GraphNode>("ParameterNode");
  types.add<FloatNode, GraphNode>("FloatNode");
  types.add<IntNode, GraphNode>("IntNode");
  types.add<BoolNode, GraphNode>("BoolNode");
  types.add<StringNode, GraphNode>("StringNode");
  types.add<Vector2Node, GraphNode>("Vector2Node");
  types.add<Vector3Node, GraphNode>("Vector3Node");
  types.add<ColorNode, GraphNode>("ColorNode");
}

void installGraphs(World& world) {
  registerGraphTypes();
  // The loader keeps a reference to the world, so it must not run once the world is gone.
  world.assets().registerLoader<GraphAsset>([&world](const std::string& path, const Json& document) {
    auto asset = std::make_shared<GraphAsset>();
    // The move assignment points the nodes' graph_ at the graph inside the asset.
    asset->graph = readGraph(document, path, &world);
    return asset;
  });
}

}  // namespace engine
