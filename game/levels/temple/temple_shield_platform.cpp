/*
 * Takes the shield from a character who enters the trigger and fixes it in the socket. The two
 * bodies change in opposite ways: the shield's becomes kinematic, while the stand's, kinematic
 * since onCreate, is released.
 */
#include "game/levels/temple/temple_shield_platform.h"

#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/levels/temple/socket_placement.h"
#include "game/objects/i_carriable.h"
#include "game/puppet/i_player_control.h"

namespace game {

void TempleShieldPlatform::onCreate() {
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
}

void TempleShieldPlatform::onTriggerEnter(engine::Collider& other) {
  IPlayerControl* character = CharacterOf(other);
  ICarriable* shield = character ? character->IsCarrying(kShieldName) : nullptr;
  if (!shield) return;
  shield->Drop();
  engine::SceneObject& item = shield->GetGameObject();
  if (engine::Collider* trigger = shield->TriggerCollider()) trigger->setEnabled(false);
  // This has to come after Drop: a TempleTorchlight on the item makes the body dynamic in its own
  // OnDrop handler.
  if (auto* body = item.getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
  if (auto* mesh = item.getComponent<engine::MeshCollider>()) mesh->setEnabled(false);
  shield->SetEnabled(false);
  PlaceInSocket(item, _socket.get());
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
  // Raised last, so listeners find the shield placed and the stand's body already dynamic.
  OnSocketInstalled.raise();
}

}  // namespace game
