/*
 * Turns held input into flipper swings. While input is held, update asks ActivatePin for a side,
 * and _currentActiveTween decides whether the request is taken: as long as it is set, requests for
 * either flipper are dropped. An accepted request starts the swing, starts EndTween to clear that
 * field afterwards, and throws the nearby bodies at once through UpHero.
 */
#include "game/levels/pinball/pin_controller.h"

#include "engine/core/content_error.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_helpers.h"

namespace game {

void PinController::describe(engine::TypeBuilder<PinController>& t) {
  t.field("_leftPin", &PinController::_leftPin);
  t.field("_rightPin", &PinController::_rightPin);
  t.field("_force", &PinController::_force);
  t.field("_leftRotation", &PinController::_leftRotation);
  t.field("_rightRotation", &PinController::_rightRotation);
}

void PinController::onStart() {
  // A table without one of its flippers cannot be played: fail the level's start.
  for (const auto& [pin, field] : {std::pair{&_leftPin, "_leftPin"}, std::pair{&_rightPin, "_rightPin"}})
    if (!pin->get()) {
      const engine::Scene* scene = object().scene();
      engine::throwContentError({scene ? scene->path() : std::string(), object().path(), "PinController", field},
                                "no flipper is set");
    }
  _screenCenter = engine::inputOf(world()).screenWidth() / 2;
  if (engine::SceneObject* pin = _leftPin.get()) _leftRigidbody = pin->getComponent<engine::Rigidbody>();
  if (engine::SceneObject* pin = _rightPin.get()) _rightRigidbody = pin->getComponent<engine::Rigidbody>();
}

void PinController::onDestroy() { _currentActiveTween.kill(); }

void PinController::update() {
  const engine::Input& input = engine::inputOf(world());
  // With a centre of 540, x = 539 swings the left flipper and 540 the right. The pointer is asked
  // before the keys and Left before Right, so when several are held together the first one takes
  // the swing.
  if (input.getMouseButton(0)) ActivatePin(input.mousePosition().x < static_cast<float>(_screenCenter));
  if (input.getKey("Left")) ActivatePin(true);
  if (input.getKey("Right")) ActivatePin(false);
}

void PinController::ActivatePin(bool isLeft) {
  if (_currentActiveTween) return;
  engine::SceneObject* pin = (isLeft ? _leftPin : _rightPin).get();
  if (!pin) return;
  // Two yoyo loops make one swing: 0.2 s out, then 0.2 s back to the starting rotation. The tween
  // is kept after completion so that EndTween is the one to kill it.
  _currentActiveTween = engine::tween::rotateTo(pin->transform(), isLeft ? _leftRotation : _rightRotation, kSwingSeconds)
                            .setLoops(2, engine::LoopType::Yoyo)
                            .setKeepAfterCompletion();
  startRoutine(EndTween());
  UpHero();
}

engine::Routine PinController::EndTween() {
  engine::Tween swing = _currentActiveTween;
  co_await swing.waitForCompletion();
  swing.kill();
  // Clears the field only if it still holds this swing, so a tween set in the meantime is left
  // alone.
  if (_currentActiveTween == swing) _currentActiveTween = engine::Tween();
}

void PinController::UpHero() {
  const float r = world().random().range(-kRandomX, kRandomX);
  const engine::Vector3 at = transform().position();
  const engine::Vector3 center{at.x + r, at.y, at.z};
  for (engine::Collider* collider : engine::Physics::overlapSphere(world(), at, kReach))
    if (engine::Rigidbody* body = collider->attachedRigidbody())
      body->addExplosionForce(_force, center, kRadius, kUpwardsModifier);
}

}  // namespace game
