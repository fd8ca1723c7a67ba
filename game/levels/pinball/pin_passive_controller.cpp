/*
 * Pushes bodies away when a character hits the bumper. onStart checks for the collider that brings
 * contacts in and, unless the bumper is a ring, stores the renderer and its resting colour.
 * onCollisionEnter filters the contact, counts it, calls UpHero and, for a bumper that is not a
 * ring, starts Blink, which relies on that stored colour.
 */
#include "game/levels/pinball/pin_passive_controller.h"

#include "engine/core/content_error.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void PinPassiveController::describe(engine::TypeBuilder<PinPassiveController>& t) {
  t.field("_force", &PinPassiveController::_force);
  t.field("_pin", &PinPassiveController::_pin);
  t.field("_pinGlow", &PinPassiveController::_pinGlow);
  t.field("isRing", &PinPassiveController::isRing);
}

void PinPassiveController::onStart() {
  // Contacts reach the bumper through a collider on its own object.
  if (!object().getComponent<engine::Collider>()) {
    const engine::Scene* scene = object().scene();
    engine::throwContentError({scene ? scene->path() : std::string(), object().path(), "PinPassiveController", "collider"},
                              "a bumper needs a collider on its object to be hit");
  }
  // A ring never blinks, so it needs neither renderer nor colour.
  if (isRing) return;
  engine::SceneObject* pin = _pin.get();
  _meshRenderer = pin ? pin->getComponent<engine::MeshRenderer>() : nullptr;
  if (engine::MeshRenderer* r = _meshRenderer.get()) _color = r->material()->color();
}

void PinPassiveController::onCollisionEnter(const engine::Collision& collision) {
  // InvisiblePinController reveals its bumper by enabling it, so a hidden one must ignore contacts
  // here.
  if (!enabled()) return;
  const engine::SceneObject* other = collision.object.get();
  if (!other || other->layer() != kCharacterLayer) return;
  ++_hits;
  UpHero();
  if (!isRing) startRoutine(Blink());
}

void PinPassiveController::UpHero() {
  const engine::Vector3 at = transform().position();
  for (engine::Collider* collider : engine::Physics::overlapSphere(world(), at, kReach))
    if (engine::Rigidbody* body = collider->attachedRigidbody()) body->addExplosionForce(_force, at, kRadius, 0);
}

engine::Routine PinPassiveController::Blink() {
  engine::MeshRenderer* renderer = _meshRenderer.get();
  if (renderer) renderer->material()->setColor(engine::Material::kColorProperty, engine::Color::white());
  if (engine::SceneObject* glow = _pinGlow.get()) glow->setActive(true);
  co_await engine::seconds(kBlinkSeconds);
  // Overlapping blinks still end on the resting colour, because it comes from onStart and not from
  // the material at the time of the hit: hits at 0 and 0.05 s restore it at 0.1 and 0.15 s. The
  // references are fetched again since the objects may have gone during the wait.
  if (engine::MeshRenderer* r = _meshRenderer.get()) r->material()->setColor(engine::Material::kColorProperty, _color);
  if (engine::SceneObject* glow = _pinGlow.get()) glow->setActive(false);
}

}  // namespace game
