/*
 * Drives a prop by physics pushes, with two separate conditions in front of each push. `founded`
 * latches once the probe misses, and `frog` drops for good once the prop is out of range. The
 * timer and the collider's growth run ahead of both, so neither condition holds them up.
 */
#include "game/levels/noir/frog.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace game {

void Frog::describe(engine::TypeBuilder<Frog>& t) {
  t.field("distance", &Frog::distance);
  t.field("raycast", &Frog::raycast);
  t.field("force", &Frog::force);
  t.field("_sphereCollider", &Frog::_sphereCollider);
}

void Frog::onStart() { initialPosition = transform().position(); }

void Frog::Grow() {
  if (_sphereCollider && _sphereCollider->radius() < kMaxRadius)
    _sphereCollider->setRadius(std::min(kMaxRadius, _sphereCollider->radius() + world().time().deltaTime()));
}

void Frog::update() {
  if (engine::distance(transform().position(), initialPosition) > kRange) frog = false;
  timer += world().time().deltaTime();
  Grow();
  const engine::Vector3 direction = raycast.normalized();
  if (!founded) {
    ray = engine::Ray(transform().position() + direction * kProbeStart, direction);
    // An unknown layer gives a negative index, which must not reach the shift; the probe then
    // tests all layers.
    int interactive = engine::Layers::nameToLayer("InteractiveObject");
    const uint32_t mask = interactive < 0 ? engine::Physics::kAllLayers : ~(1u << interactive);
    const std::optional<engine::RaycastHit> probe = engine::Physics::raycast(world(), ray.origin, ray.direction, distance, mask);
    hit = probe.has_value();
    if (hit) {
      hitInfo = *probe;
      // Returning skips the hop but not the timer: blocked for 3 s, the frog hops in the very
      // frame the probe comes back clear.
      return;
    }
    founded = true;
  }
  if (timer > kHopSeconds && frog) {
    if (engine::Rigidbody* body = object().getComponent<engine::Rigidbody>()) body->addForce(direction * force);
    timer = 0;
  }
}

}  // namespace game
