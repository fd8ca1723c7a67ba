/*
 * Queries a box ahead of the character; Tick stores the box centre and OnDraw reuses it, so the
 * outline shows the last query's position with the root's present rotation.
 */
#include "game/actions/objects_in_front_perception.h"

#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/actions/actor_hub_access.h"
#include "game/actions/perception_drawing.h"

namespace game {

const std::vector<engine::Collider*>* ObjectsInFrontPerception::Tick() {
  engine::Transform& root = ActorHubAccess::Root(_playerControl);
  // Moving forward by the half depth, 1.5 by default, keeps the box ahead instead of around the
  // character.
  boxPosition = root.position() + engine::Vector3::up() + ActorHubAccess::ViewVector(_playerControl) * halfExtHitBox.z;
  _found = engine::Physics::overlapBox(ActorHubAccess::WorldOf(_playerControl), boxPosition, halfExtHitBox,
                                       root.rotation(), ~layerMask);
  return &_found;
}

void ObjectsInFrontPerception::OnDraw(std::vector<RayToDraw>& lines) const {
  PerceptionDrawing::Box(lines, boxPosition, halfExtHitBox, ActorHubAccess::Root(_playerControl).rotation(),
                         engine::Color::green());
}

}  // namespace game
