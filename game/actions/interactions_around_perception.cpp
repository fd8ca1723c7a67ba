/*
 * Runs a sphere query around the body centre and keeps the colliders in a member, so the pointer
 * Tick returns is never null and its contents last only until the next Tick.
 */
#include "game/actions/interactions_around_perception.h"

#include "engine/physics/physics.h"
#include "game/actions/actor_hub_access.h"
#include "game/actions/perception_drawing.h"

namespace game {

const std::vector<engine::Collider*>* InteractionsAroundPerception::Tick() {
  _found = engine::Physics::overlapSphere(ActorHubAccess::WorldOf(_playerControl),
                                          ActorHubAccess::BodyCenter(_playerControl), radius, layerMask);
  return &_found;
}

void InteractionsAroundPerception::OnDraw(std::vector<RayToDraw>& lines) const {
  PerceptionDrawing::Circle(lines, ActorHubAccess::BodyCenter(_playerControl), radius, engine::Color{0.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace game
