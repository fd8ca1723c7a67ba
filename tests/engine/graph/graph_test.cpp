// Graph files from a temp content folder: stored order, fields, compute order, port
// and edge order, dynamic output ports, parameters and value nodes, processing,
// deep copies, and load errors that name the file, the node and the field.
#include <gtest/gtest.h>

#include "engine/core/core_types.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/graph/builtin_nodes.h"
#include "engine/graph/graph_asset.h"
#include "harness/temp_dir.h"

using engine::GraphAsset;
using engine::GraphNode;
using engine::Ref;
using engine::SceneObject;

namespace {

// Where the test actions log their steps; null means no logging. It points at a list owned by a
// test, which must set it back to null before that list is gone.
std::vector<std::string>* journal = nullptr;

// Shaped like a game action: a flow input, a scene-object input, dynamic flow outputs.
class TestAction : public GraphNode {
 public:
  float duration = 1;
  // The graph writes this back: once edges are connected it holds the number of outputs on offer,
  // which can be more than the file asked for.
  int portCount = 1;
  // Bound to an input port and left out of describe(), so a graph file cannot set it as a field
  // and it is filled through an edge.
  Ref<SceneObject> inObject;
  std::string label;

  // The names given here are the keys a node may use under "fields" in a graph file. Any other key
  // is a load error.
  static void describe(engine::TypeBuilder<TestAction>& t) {
    t.exposed("duration", &TestAction::duration);
    t.field("portCount", &TestAction::portCount);
    t.field("label", &TestAction::label);
  }
  void onProcess() override {
    if (journal) journal->push_back(id() + ".step");
  }

 protected:
  // The ports are tied to the members: a value arriving at inObject is stored there, and portCount
  // is handed over to be adjusted to the connected edges.
  void declarePorts(engine::PortBuilder& ports) override {
    ports.flowInput("input", typeid(TestAction));
    ports.input("inObject", inObject);
    ports.dynamicOutputs("Out ", portCount, typeid(TestAction));
  }
};

// A root that does its own work, then the default step.
class TestRoot : public TestAction {
 public:
  // The default process() is what pulls the inputs, runs onProcess() and pushes the outputs.
  // Without that call the root would log its tick and do nothing else.
  void process() override {
    if (journal) journal->push_back(id() + ".tick");
    GraphNode::process();
  }
};

class FloatSink : public GraphNode {
 public:
  // Starts at a value no graph here sends, so an input that was never fed shows up.
  float value = -1;

 protected:
  void declarePorts(engine::PortBuilder& ports) override { ports.input("value", value); }
};

// Gives the i-th connected edge the i-th value.
class Spread : public GraphNode {
 public:
  std::vector<float> values;
  static void describe(engine::TypeBuilder<Spread>& t) { t.field("values", &Spread::values); }
  // Edges come in stored order. The loop ends with the shorter list: further edges get nothing,
  // and further values are not sent.
  void pushOutputs() override {
    auto edges = edgesFrom("values");
    for (size_t i = 0; i < edges.size() && i < values.size(); ++i) pushValue(*edges[i], values[i]);
  }

 protected:
  // The port has a type but no member behind it, as pushOutputs() supplies the values itself.
  void declarePorts(engine::PortBuilder& ports) override { ports.output("values", typeid(float), {}); }
};

// Base classes are added before the classes that name them. This runs for each test against one
// global registry, so the same names are added repeatedly.
void registerTestNodes() {
  engine::registerGraphTypes();
  auto& types = engine::TypeRegistry::global();
  types.add<TestAction, GraphNode>("TestAction");
  types.add<TestRoot, TestAction>("TestRoot");
  types.add<FloatSink, GraphNode>("FloatSink");
  types.add<Spread, GraphNode>("Spread");
}

class GraphFiles : public ::testing::Test {
 protected:
  // The members exist before this body runs, so the world can be given its graph support here,
  // ahead of any load.
  GraphFiles() {
    registerTestNodes();
    engine::installGraphs(world);
  }
  // Writes the text as a real file and loads it through the world's assets, so the tests cover the
  // whole path from disk to graph.
  std::shared_ptr<GraphAsset> load(const std::string& name, const std::string& text) {
    content.write("Graphs/" + name, text);
    return world.assets().load<GraphAsset>("Graphs/" + name);
  }
  // Returns the message of the load error, or "(loaded)", which matches no expected message, so a
  // document that wrongly loads fails its case.
  std::string loadError(const std::string& text) {
    content.write("Graphs/Bad.json", text);
    // Each case reuses the same path, so the cache is emptied to have the new text read.
    world.assets().clearCache();
    try {
      world.assets().load<GraphAsset>("Graphs/Bad.json");
    } catch (const engine::ContentError& ex) {
      return ex.what();
    }
    return "(loaded)";
  }
  static std::vector<std::string> ids(const std::vector<GraphNode*>& nodes) {
    std::vector<std::string> out;
    for (auto* n : nodes) out.push_back(n->id());
    return out;
  }

  testing_support::TempDir content{"marionette-graph"};
  // Declared after the content folder because its initializer asks for that folder's path; members
  // are built in the order they are declared.
  engine::World world{[this] {
    engine::WorldSettings s;
    s.contentDir = content.path();
    return s;
  }()};
};

// The edges of root are stored out of port order: Out 1, then Out 0, then Out 0 again under its
// identifier "0". This lets the tests tell port order from stored order.
const char* kQuestGraph = R"({
  "class": "QuestGraph",
  "parameters": [{"name": "Door", "type": "SceneObject", "value": {"ref": "Level/Door"}},
                 {"name": "Speed", "type": "Float", "value": 2.5}],
  "nodes": [
    {"id": "root", "type": "TestRoot", "computeOrder": 5},
    {"id": "a", "type": "TestAction", "fields": {"duration": 3, "label": "first"}},
    {"id": "b", "type": "TestAction"},
    {"id": "c", "type": "TestAction", "computeOrder": 1},
    {"id": "door", "type": "ParameterNode", "fields": {"parameter": "Door"}},
    {"id": "speed", "type": "ParameterNode", "fields": {"parameter": "Speed"}},
    {"id": "two", "type": "FloatNode", "fields": {"value": 2}},
    {"id": "sink", "type": "FloatSink"},
    {"id": "speedSink", "type": "FloatSink"}
  ],
  "edges": [
    {"from": "root", "output": "Out 1", "to": "c", "input": "input"},
    {"from": "root", "output": "Out 0", "to": "a", "input": "input"},
    {"from": "root", "output": "0", "to": "b", "input": "input"},
    {"from": "door", "output": "Out", "to": "b", "input": "inObject"},
    {"from": "two", "output": "Out", "to": "sink", "input": "value"},
    {"from": "speed", "output": "Out", "to": "speedSink", "input": "value"}
  ]
})";

TEST_F(GraphFiles, KeepsStoredOrderFieldsAndComputeOrder) {
  auto asset = load("Quest.json", kQuestGraph);
  const engine::Graph& g = asset->graph;
  EXPECT_EQ(g.graphClass(), "QuestGraph");
  EXPECT_EQ(ids(g.nodes()), (std::vector<std::string>{"root", "a", "b", "c", "door", "speed", "two", "sink", "speedSink"}));
  auto* a = g.nodeAs<TestAction>("a");
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->duration, 3);
  EXPECT_EQ(a->label, "first");
  EXPECT_EQ(a->className(), "TestAction");
  EXPECT_FLOAT_EQ(g.nodeAs<TestAction>("b")->duration, 1);  // not written: the default
  // Written orders win; the others are the depth from the sources (root 5 -> a, b at 1
  // from the root's computed depth 0, c written as 1; door, two, speed sources at 0).
  EXPECT_EQ(g.node("root")->computeOrder(), 5);
  EXPECT_EQ(g.node("a")->computeOrder(), 1);
  EXPECT_EQ(g.node("b")->computeOrder(), 1);
  EXPECT_EQ(g.node("door")->computeOrder(), 0);
  EXPECT_EQ(g.node("sink")->computeOrder(), 1);
  // Sorted by compute order, with equal values in stored order: door, speed and two at 0, five
  // nodes at 1, and root last at 5 although its edges lead to a, b and c.
  EXPECT_EQ(ids(g.computeOrderList()),
            (std::vector<std::string>{"door", "speed", "two", "a", "b", "c", "sink", "speedSink", "root"}));
}

TEST_F(GraphFiles, ConnectedOutputsComeInPortOrderThenEdgeOrder) {
  auto asset = load("Quest.json", kQuestGraph);
  const engine::Graph& g = asset->graph;
  const GraphNode& root = *g.node("root");
  // Port Out 0 comes first with its two edges in stored order, a then b. The edge to c is stored
  // before both but belongs to Out 1.
  EXPECT_EQ(ids(g.connectedOutputs(root)), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ids(g.node("b")->inputNodes()), (std::vector<std::string>{"root", "door"}));
  EXPECT_TRUE(root.hasOutputNodes());
  EXPECT_FALSE(root.hasInputNodes());
  EXPECT_FALSE(g.node("a")->hasOutputNodes());
  // Edges written by identifier ("0") read back under the display name.
  EXPECT_EQ(g.edges()[2]->output, "Out 0");
}

TEST_F(GraphFiles, DynamicOutputsOfferOneFreePort) {
  struct Case {
    int portCount;
    int edges;
    int expected;
  };
  // The expected number is the larger of portCount and the edges plus one free port: 1 port with 3
  // edges gives 4, while 5 ports with 1 edge stay at 5.
  for (const Case c : {Case{1, 0, 1}, Case{1, 3, 4}, Case{5, 1, 5}, Case{2, 2, 3}}) {
    engine::Json doc = {{"nodes", engine::Json::array()}, {"edges", engine::Json::array()}};
    doc["nodes"].push_back({{"id", "p"}, {"type", "TestAction"}, {"fields", {{"portCount", c.portCount}}}});
    for (int i = 0; i < c.edges; ++i) {
      const std::string child = "c" + std::to_string(i);
      doc["nodes"].push_back({{"id", child}, {"type", "TestAction"}});
      doc["edges"].push_back({{"from", "p"}, {"output", "Out " + std::to_string(i)}, {"to", child}, {"input", "input"}});
    }
    // The document is passed in parsed form, and no file of that name is written.
    engine::Graph g = engine::readGraph(doc, "Graphs/Ports.json", &world);
    auto* p = g.nodeAs<TestAction>("p");
    std::vector<std::string> names;
    // Joins the display name and the identifier, as in "Out 0#0", so that one comparison covers
    // both along with the order.
    for (const auto& port : p->ports())
      if (port.isOutput) names.push_back(port.name + "#" + port.identifier);
    std::vector<std::string> expected;
    for (int i = 0; i < c.expected; ++i) expected.push_back("Out " + std::to_string(i) + "#" + std::to_string(i));
    EXPECT_EQ(names, expected) << "portCount " << c.portCount << ", edges " << c.edges;
    EXPECT_EQ(p->portCount, c.expected);
  }
}

TEST_F(GraphFiles, ParameterAndValueNodesPushIntoInputs) {
  // The Door parameter refers to "Level/Door", so the objects are nested under these names and
  // exist before the graph is linked to the scene.
  SceneObject& level = world.createObject("Level");
  SceneObject& door = world.createObject("Door", &level);
  SceneObject& other = world.createObject("Other");
  auto asset = load("Quest.json", kQuestGraph);
  // Works on a copy, so linking and setting parameters leave the loaded asset as it was.
  engine::Graph g = asset->instantiate();
  g.linkToScene(*world.activeScene());
  EXPECT_EQ(g.parameterValue<Ref<SceneObject>>("Door")->get(), &door);

  // Non-action nodes once, in stored order, as an actor's set-up does.
  g.processAll([](const GraphNode& n) { return dynamic_cast<const TestAction*>(&n) == nullptr; });
  EXPECT_EQ(g.nodeAs<TestAction>("b")->inObject.get(), &door);
  EXPECT_FLOAT_EQ(g.nodeAs<FloatSink>("sink")->value, 2);
  EXPECT_FLOAT_EQ(g.nodeAs<FloatSink>("speedSink")->value, 2.5f);

  EXPECT_TRUE(g.setParameter("Door", &other));
  EXPECT_TRUE(g.setParameter("Speed", 4.0f));
  // Setting a parameter does not reach the inputs by itself; the node that reads it has to be
  // processed to push the new value.
  g.process(*g.node("door"));
  g.process(*g.node("speed"));
  EXPECT_EQ(g.nodeAs<TestAction>("b")->inObject.get(), &other);
  EXPECT_FLOAT_EQ(g.nodeAs<FloatSink>("speedSink")->value, 4);

  // Pushing again assigns into the value the edge holds: its storage stays.
  const engine::GraphEdge& doorEdge = *g.node("door")->edgesFrom("Out").front();
  // The edge keeps its last value in a std::any. The pointer form of the cast gives null on a
  // wrong type instead of throwing, and the address it returns is compared after the next push.
  const Ref<SceneObject>* held = std::any_cast<Ref<SceneObject>>(&doorEdge.value);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(g.setParameter("Door", &door));
  g.process(*g.node("door"));
  EXPECT_EQ(std::any_cast<Ref<SceneObject>>(&doorEdge.value), held);
  EXPECT_EQ(held->get(), &door);
  EXPECT_EQ(g.nodeAs<TestAction>("b")->inObject.get(), &door);

  // A cleared scene parameter clears the input it feeds.
  EXPECT_TRUE(g.setParameter("Door", nullptr));
  g.process(*g.node("door"));
  EXPECT_EQ(g.nodeAs<TestAction>("b")->inObject.get(), nullptr);

  engine::ScopedLogCapture log;
  EXPECT_FALSE(g.setParameter("Missing", 1.0f));
  // A Float parameter refuses both a text and a scene object, and keeps the 4 it had.
  EXPECT_FALSE(g.setParameter("Speed", std::string("fast")));
  EXPECT_FALSE(g.setParameter("Speed", &other));
  EXPECT_FLOAT_EQ(*g.parameterValue<float>("Speed"), 4);
  EXPECT_TRUE(log->contains("no parameter 'Missing'"));
}

TEST_F(GraphFiles, ProcessingPullsThenStepsThenPushesAndOverridesKeepTheDefault) {
  std::vector<std::string> events;
  journal = &events;
  auto asset = load("Quest.json", kQuestGraph);
  engine::Graph g = asset->instantiate();
  SceneObject& door = world.createObject("Door");
  g.setParameter("Door", &door);
  g.process(*g.node("door"));  // the value waits on the edge and is in the input already
  auto* b = g.nodeAs<TestAction>("b");
  // Empties the input after the push, so that only a pull from the edge can fill it again.
  b->inObject.reset();
  g.process(*b);  // pulls it back from the edge
  EXPECT_EQ(b->inObject.get(), &door);
  g.process(*g.node("root"));
  // The list is a local of this test, so logging stops before it goes out of scope.
  journal = nullptr;
  EXPECT_EQ(events, (std::vector<std::string>{"b.step", "root.tick", "root.step"}));
}

TEST_F(GraphFiles, CustomPushGivesEachEdgeItsOwnValue) {
  auto asset = load("Spread.json", R"({
    "nodes": [{"id": "s", "type": "Spread", "fields": {"values": [0.5, 1.5, 2.5]}},
              {"id": "x", "type": "FloatSink"}, {"id": "y", "type": "FloatSink"}],
    "edges": [{"from": "s", "output": "values", "to": "y", "input": "value"},
              {"from": "s", "output": "values", "to": "x", "input": "value"}]})");
  engine::Graph g = asset->instantiate();
  g.processAll();
  // y is stored after x among the nodes, but its edge is first, so it gets the first value. The
  // third value, 2.5, has no edge and goes nowhere.
  EXPECT_FLOAT_EQ(g.nodeAs<FloatSink>("y")->value, 0.5f);
  EXPECT_FLOAT_EQ(g.nodeAs<FloatSink>("x")->value, 1.5f);
}

TEST_F(GraphFiles, CopiesAreIndependentOfEachOtherAndOfTheAsset) {
  auto asset = load("Quest.json", kQuestGraph);
  engine::Graph first = asset->instantiate();
  engine::Graph second = asset->instantiate();
  EXPECT_NE(first.node("a"), second.node("a"));
  EXPECT_EQ(first.graphClass(), second.graphClass());
  first.nodeAs<TestAction>("a")->duration = 9;
  first.setParameter("Speed", 7.0f);
  EXPECT_FLOAT_EQ(second.nodeAs<TestAction>("a")->duration, 3);
  EXPECT_FLOAT_EQ(asset->graph.nodeAs<TestAction>("a")->duration, 3);
  EXPECT_FLOAT_EQ(*second.parameterValue<float>("Speed"), 2.5f);

  // A copy of a copy carries the changed fields, its own edges and ports.
  engine::Graph third = first.clone();
  EXPECT_FLOAT_EQ(third.nodeAs<TestAction>("a")->duration, 9);
  EXPECT_FLOAT_EQ(*third.parameterValue<float>("Speed"), 7);
  EXPECT_EQ(ids(third.connectedOutputs(*third.node("root"))), (std::vector<std::string>{"a", "b", "c"}));
  // A copied edge must lead to the copy's own nodes; one still pointing into the first graph would
  // give that graph here.
  for (const auto& e : third.edges()) EXPECT_EQ(e->from->graph(), &third);
  EXPECT_EQ(third.node("root")->computeOrder(), 5);

  // Moving a graph keeps its nodes pointing at it.
  engine::Graph moved = std::move(third);
  EXPECT_EQ(moved.node("a")->graph(), &moved);
  EXPECT_EQ(ids(moved.connectedOutputs(*moved.node("root"))), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(GraphFiles, LoadErrorsNameTheFileTheNodeAndTheField) {
  struct Case {
    const char* document;
    const char* message;
  };
  // A message names the file, the node with its class, the field and the reason. In the "Out 3"
  // case, portCount is 1 and one edge is connected, so the node offers two ports, Out 0 and Out 1,
  // and the edge is refused.
  const std::vector<Case> cases = {
      {R"({"nodes": [{"id": "n1", "type": "Nope"}]})",
       "Graphs/Bad.json: node 'n1' (Nope), field 'type': unknown node class 'Nope'"},
      {R"({"nodes": [{"id": "n1", "type": "GraphAsset"}]})",
       "Graphs/Bad.json: node 'n1' (GraphAsset), field 'type': 'GraphAsset' is not a graph node class"},
      {R"({"nodes": [{"id": "n2", "type": "TestAction", "fields": {"duration": "long"}}]})",
       "Graphs/Bad.json: node 'n2' (TestAction), field 'duration': expected a number"},
      {R"({"nodes": [{"id": "n2", "type": "TestAction", "fields": {"speed": 1}}]})",
       "Graphs/Bad.json: node 'n2' (TestAction), field 'speed': unknown field"},
      {R"({"nodes": [{"id": "n2", "type": "TestAction", "computeOrder": "first"}]})",
       "Graphs/Bad.json: node 'n2' (TestAction), field 'computeOrder': expected an integer"},
      {R"({"nodes": [{"id": "n1", "type": "TestAction"}, {"id": "n1", "type": "TestAction"}]})",
       "Graphs/Bad.json: node 'n1' (TestAction), field 'id': a second node with this id"},
      {R"({"nodes": [{"id": "p", "type": "ParameterNode", "fields": {"parameter": "Gone"}}]})",
       "Graphs/Bad.json: node 'p' (ParameterNode), field 'parameter': no parameter 'Gone' in the graph"},
      {R"({"nodes": [{"id": "a", "type": "TestAction"}, {"id": "b", "type": "TestAction"}],
           "edges": [{"from": "a", "output": "Out 0", "to": "b", "input": "inpt"}]})",
       "Graphs/Bad.json: node 'b' (TestAction), field 'inpt': no input port 'inpt'"},
      {R"({"nodes": [{"id": "a", "type": "TestAction"}, {"id": "b", "type": "TestAction"}],
           "edges": [{"from": "a", "output": "Out 3", "to": "b", "input": "input"}]})",
       "Graphs/Bad.json: node 'a' (TestAction), field 'Out 3': the node offers 2 output ports ('Out 0' to 'Out 1'; "
       "portCount 1, 1 connected edges)"},
      {R"({"nodes": [{"id": "v", "type": "FloatNode"}, {"id": "b", "type": "TestAction"}],
           "edges": [{"from": "v", "output": "Out", "to": "b", "input": "inObject"}]})",
       "Graphs/Bad.json: node 'b' (TestAction), field 'inObject': the edge from node 'v' port 'Out' carries Float, "
       "the port takes SceneObject"},
      {R"({"nodes": [{"id": "a", "type": "TestAction"}], "edges": [{"from": "a", "output": "Out 0", "to": "z", "input": "input"}]})",
       "Graphs/Bad.json: edges[0], field 'to': no node 'z'"},
      {R"({"parameters": [{"name": "T", "type": "Widget"}]})",
       "Graphs/Bad.json: parameter 'T', field 'type': unknown parameter type 'Widget'"},
      {R"({"parameters": [{"name": "S", "type": "Float", "value": "x"}]})",
       "Graphs/Bad.json: parameter 'S', field 'value': expected a number"},
      {R"({"nodes": [], "edge": []})", "Graphs/Bad.json: graph, field 'edge': unknown key"},
      // Edge cycles: a node feeding itself, and a loop behind a node outside it.
      {R"({"nodes": [{"id": "a", "type": "TestAction"}],
           "edges": [{"from": "a", "output": "Out 0", "to": "a", "input": "input"}]})",
       "Graphs/Bad.json: node 'a' (TestAction), field 'Out 0': the edges form a cycle ('a' -> 'a')"},
      {R"({"nodes": [{"id": "s", "type": "TestAction"}, {"id": "a", "type": "TestAction"},
                     {"id": "b", "type": "TestAction"}, {"id": "c", "type": "TestAction"}],
           "edges": [{"from": "s", "output": "Out 0", "to": "a", "input": "input"},
                     {"from": "a", "output": "Out 0", "to": "b", "input": "input"},
                     {"from": "b", "output": "Out 0", "to": "c", "input": "input"},
                     {"from": "c", "output": "Out 0", "to": "a", "input": "input"}]})",
       "Graphs/Bad.json: node 'a' (TestAction), field 'Out 0': the edges form a cycle ('a' -> 'b' -> 'c' -> 'a')"},
  };
  for (const auto& c : cases) {
    const std::string message = loadError(c.document);
    // Compares just the start of the message, up to the length of the expected text, so more may
    // follow it.
    EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << c.document;
  }
}

TEST_F(GraphFiles, NodeFieldsCannotReferToSceneObjects) {
  // Unlike TestAction, this node lists its scene reference in describe(), so the loader accepts
  // the name and then has to refuse the value.
  struct Holder : GraphNode {
    Ref<SceneObject> target;
    static void describe(engine::TypeBuilder<Holder>& t) { t.field("target", &Holder::target); }
  };
  engine::TypeRegistry::global().add<Holder, GraphNode>("Holder");
  EXPECT_EQ(loadError(R"({"nodes": [{"id": "h", "type": "Holder", "fields": {"target": {"ref": "Level/Door"}}}]})"),
            "Graphs/Bad.json: node 'h' (Holder), field 'target': a graph file cannot refer to scene objects; give "
            "them through a parameter");
}

TEST_F(GraphFiles, CodeBuiltGraphsConnectAndRejectBadEdges) {
  engine::Graph g;  // an empty graph, as a behaviour without an asset makes
  EXPECT_TRUE(g.nodes().empty());
  // The graph takes ownership of the node and returns a reference, which stays in use below while
  // edges are added.
  auto& parent = g.addNode(std::make_unique<TestAction>(), "parent", engine::TypeRegistry::global().find<TestAction>());
  auto& child = g.addNode(std::make_unique<TestAction>(), "child", engine::TypeRegistry::global().find<TestAction>());
  g.connect(parent, "Out 0", child, "input");
  EXPECT_EQ(ids(parent.outputNodes()), std::vector<std::string>{"child"});
  // One connected edge plus a free port makes 2, so connecting from code updates the outputs just
  // as loading does.
  EXPECT_EQ(static_cast<TestAction&>(parent).portCount, 2);
  EXPECT_THROW(g.connect(parent, "Out 9", child, "input"), engine::ContentError);
  // A refused connect has to leave the graph as it was, so both the edge count and the parent's
  // outputs are checked after the throw.
  EXPECT_EQ(g.edges().size(), 1u);  // the failed edge is not kept
  EXPECT_EQ(ids(parent.outputNodes()), std::vector<std::string>{"child"});
  EXPECT_THROW(g.connect(child, "Out 0", parent, "input"), engine::ContentError);  // a cycle
  EXPECT_EQ(g.edges().size(), 1u);
}

}  // namespace
