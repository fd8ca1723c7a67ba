#pragma once
// Ports of a graph node and the builder a node declares them with.
//
// A node declares its ports in `declarePorts`, binding each data port to one of its
// own members:
//
//   void declarePorts(engine::PortBuilder& ports) override {
//     ports.flowInput("input", typeid(MyAction));         // links only, carries nothing
//     ports.input("inObject", inObject);                  // receives a value from its edge
//     ports.output("radius", radius);                     // pushes the member's value
//     ports.dynamicOutputs("Out ", portCount, typeid(MyAction));
//   }
//
// Dynamic outputs are named "<prefix>0" ... "<prefix>n-1" with identifiers "0" ...
// "n-1"; n is the larger of `portCount` and the number of connected edges + 1, so one
// free port is always offered, and n is stored back into `portCount`.
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Graph;
class GraphNode;

struct GraphPort {
  std::string name;        // display name ("inObject", "Out 2")
  std::string identifier;  // "2" for a dynamic port, otherwise the name
  bool isOutput = false;
  // What flows through the port. Ports connect when their types are equal or one of
  // them is void (a port that accepts anything).
  std::type_index type = typeid(void);
  std::function<void(const std::any&)> receive;  // inputs bound to a member; empty for flow ports
  // Outputs bound to a member: writes the current value into an edge's slot, in place
  // when the slot already holds a value of the type, so a steady push allocates
  // nothing. Empty for flow ports.
  std::function<void(std::any& slot)> value;
  int dynamicIndex = -1;                        // position among the dynamic outputs, or -1
  std::vector<size_t> edges;                    // the graph's edges at this port, in edge order
};

class PortBuilder {
 public:
  PortBuilder(const Graph* graph, const GraphNode& node) : graph_(graph), node_(node) {}

  // An input port that stores the value of its edge into `field`. An edge without a
  // value (an unset parameter) resets the field to its default.
  template <typename V>
  void input(std::string name, V& field) {
    GraphPort p = make(std::move(name), false, typeid(V));
    p.receive = [&field, portName = p.name](const std::any& v) {
      if (!v.has_value()) {
        field = V{};
      } else if (const V* typed = std::any_cast<V>(&v)) {
        field = *typed;
      } else {
        throw std::invalid_argument("port '" + portName + "' received a value of another type");
      }
    };
    entries_.push_back({std::move(p), nullptr, {}});
  }
  // An output port that pushes the current value of `field`.
  template <typename V>
  void output(std::string name, const V& field) {
    output(std::move(name), typeid(V), [&field](std::any& slot) { storeInPlace(slot, field); });
  }
  // An output port whose value a function writes into the edge's slot (parameter nodes).
  void output(std::string name, std::type_index type, std::function<void(std::any& slot)> value) {
    GraphPort p = make(std::move(name), true, type);
    p.value = std::move(value);
    entries_.push_back({std::move(p), nullptr, {}});
  }
  // Ports that only link nodes (an action's parent and children) and carry no value.
  void flowInput(std::string name, std::type_index kind = typeid(void)) {
    entries_.push_back({make(std::move(name), false, kind), nullptr, {}});
  }
  void flowOutput(std::string name, std::type_index kind = typeid(void)) {
    entries_.push_back({make(std::move(name), true, kind), nullptr, {}});
  }
  // The variable list of flow outputs described at the top of this file.
  void dynamicOutputs(std::string prefix, int& portCount, std::type_index kind = typeid(void)) {
    Entry e{make(prefix, true, kind), &portCount, std::move(prefix)};
    entries_.push_back(std::move(e));
  }

  // Puts `value` into `slot`: assigned to the value already there when it has the type
  // (no new storage), otherwise a new value.
  template <typename V>
  static void storeInPlace(std::any& slot, const V& value) {
    if (V* held = std::any_cast<V>(&slot)) *held = value;
    else slot = value;
  }

  // Reports a fault in the node's settings, naming the graph file, the node and the field.
  [[noreturn]] void fail(std::string_view field, std::string_view what) const;

 private:
  friend class Graph;
  struct Entry {
    GraphPort port;
    int* portCount = nullptr;  // set for a dynamic list
    std::string prefix;
  };
  static GraphPort make(std::string name, bool isOutput, std::type_index type) {
    GraphPort p;
    p.identifier = name;
    p.name = std::move(name);
    p.isOutput = isOutput;
    p.type = type;
    return p;
  }

  const Graph* graph_;
  const GraphNode& node_;
  std::vector<Entry> entries_;
};

}  // namespace engine
