#pragma once
// What the trace shows of the main character: body centre, velocity, ground contact,
// knock-out, the behaviour running, the current stage and its quest text.
#include "engine/core/json.h"

namespace engine {
class World;
}

namespace game {

// The "player" object of a trace line, or null when there is no main character.
engine::Json tracePlayer(engine::World& world);

}  // namespace game
