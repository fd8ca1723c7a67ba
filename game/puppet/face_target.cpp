/*
 * Applies the facing impulses in the physics step, using the body found at creation and the target
 * settled at start. A missing or kinematic body is left alone.
 */
#include "game/puppet/face_target.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/puppet/hold_upright.h"

namespace game {

void FaceTarget::onCreate() { rigidbody = object().getComponent<engine::Rigidbody>(); }

void FaceTarget::onStart() {
  if (engine::Rigidbody* body = rigidbody.get()) body->setMaxAngularVelocity(100);
  // Looked up once, so a later change of main camera is not followed; without a camera the
  // configured target stays.
  if (faceMainCamera)
    if (engine::Camera* camera = engine::Camera::main()) target = &camera->transform();
}

void FaceTarget::fixedUpdate() {
  engine::Rigidbody* body = rigidbody.get();
  if (!body || body->isKinematic()) return;
  engine::Vector3 wanted;
  if (faceDirection) {
    // Used at its given length, so a longer direction turns harder, while the target branch is
    // normalized.
    wanted = direction;
  } else if (const engine::Transform* t = target.get()) {
    wanted = (t->position() - transform().position()).normalized();
  } else {
    return;
  }
  ApplyTurningPair(*body, offset, wanted * (force * world().time().deltaTime()));
}

}  // namespace game
