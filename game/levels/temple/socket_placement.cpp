/*
 * Shared steps of the socket triggers: finding the character behind a collider and fixing an item
 * to a socket.
 */
#include "game/levels/temple/socket_placement.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/puppet/i_player_control.h"

namespace game {

IPlayerControl* CharacterOf(engine::Collider& collider) {
  return collider.object().getComponentInParent<IPlayerControl>(true);
}

void PlaceInSocket(engine::SceneObject& item, engine::SceneObject* socket) {
  if (!socket) return;
  // The parent is set first because the local pose below is relative to it. Without a socket the
  // item stays where it is.
  item.transform().setParent(&socket->transform(), false);
  item.transform().setLocalPosition(engine::Vector3::zero());
  item.transform().setLocalRotation(engine::Quaternion::identity());
}

}  // namespace game
