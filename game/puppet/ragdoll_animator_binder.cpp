/*
 * Copies one object's world position to a list of objects after the frame's updates, skipping
 * references that resolve to null.
 */
#include "game/puppet/ragdoll_animator_binder.h"

namespace game {

void RagdollAnimatorBinder::lateUpdate() {
  engine::SceneObject* reference = _refTransform.get();
  if (!reference) return;
  // Read once before the loop, so every target gets the same position even if moving one of them
  // also moves the reference.
  const engine::Vector3 position = reference->transform().position();
  for (const auto& target : _targetTransforms)
    if (engine::SceneObject* t = target.get()) t->transform().setPosition(position);
}

}  // namespace game
