/*
 * Queries a fixed-radius sphere around the character root and hands out a pointer to the member
 * that holds the result, which the next Tick overwrites.
 */
#include "game/actions/objects_around_perception.h"

#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/actions/actor_hub_access.h"
#include "game/actions/perception_drawing.h"

namespace game {

const std::vector<engine::Collider*>* ObjectsAroundPerception::Tick() {
  const engine::Vector3 center = ActorHubAccess::Root(_playerControl).position();
  // The mask names layers to skip, hence the inversion.
  _found = engine::Physics::overlapSphere(ActorHubAccess::WorldOf(_playerControl), center, kRadius, ~layerMask);
  return &_found;
}

void ObjectsAroundPerception::OnDraw(std::vector<RayToDraw>& lines) const {
  PerceptionDrawing::Circle(lines, ActorHubAccess::Root(_playerControl).position(), kRadius, engine::Color::yellow());
}

}  // namespace game
