/*
 * Pairs edges with values by index, so the order of the edges decides which number each receives.
 */
#include "game/levels/pinball/circle_radians.h"

#include <string>

#include "engine/graph/graph_port.h"

namespace game {

void CircleRadians::declarePorts(engine::PortBuilder& ports) {
  // One float per edge, handed out by PushOutputRadians rather than the port.
  ports.output("outputRadians", typeid(float), [](std::any&) {});
}

void CircleRadians::PushOutputRadians(const std::vector<engine::GraphEdge*>& connectedEdges) {
  if (connectedEdges.size() > outputRadians.size() && graph())
    graph()->fail(this, "outputRadians",
                  std::to_string(connectedEdges.size()) + " edges but " + std::to_string(outputRadians.size()) +
                      " values");
  // The shorter list ends the loop: with 2 edges and 3 values the third value is not sent, and an
  // edge past the last value gets none.
  for (size_t i = 0; i < connectedEdges.size() && i < outputRadians.size(); ++i)
    pushValue(*connectedEdges[i], outputRadians[i]);
}

}  // namespace game
