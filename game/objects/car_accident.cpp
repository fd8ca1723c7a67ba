/*
 * The trigger only sets `move`; update does the driving, renewing the velocity each frame until
 * the run ends and clears the flag.
 */
#include "game/objects/car_accident.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

void CarAccident::onTriggerEnter(engine::Collider& other) {
  if (other.object().layer() == kCharacterLayer) move = true;
}

void CarAccident::update() {
  engine::SceneObject* c = car.get();
  if (!move || !c) return;
  auto* body = c->getComponent<engine::Rigidbody>();
  if (body) body->setVelocity(transform().forward() * kSpeed);
  if (c->transform().position().z <= kEndZ) return;
  // Without this the car would keep its speed after being put back.
  if (body) body->setVelocity(engine::Vector3::zero());
  move = false;
  c->transform().setPosition(startPos);
}

}  // namespace game
