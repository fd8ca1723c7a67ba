/*
 * Each frame recomputes the ramped strength, averages the targets that still exist and pushes a
 * non-kinematic body toward that mean.
 */
#include "game/puppet/maintain_vertical_alignment.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace game {

void MaintainVerticalAlignment::onCreate() { rigidbody = object().getComponent<engine::Rigidbody>(); }

void MaintainVerticalAlignment::onEnable() { enabledTime = -0.6f; }

// update() overwrites alignmentForce with the scaled result, so the configured strength is kept
// apart; otherwise the ramp would multiply into itself.
void MaintainVerticalAlignment::onStart() { originalAlignmentForce = alignmentForce; }

void MaintainVerticalAlignment::update() {
  const float dt = world().time().deltaTime();
  enabledTime += dt;
  // At enabledTime = 1 with the defaults this is 0.5 * 20 * 1 = 10.
  alignmentForce = engine::clamp01(enabledTime * 0.5f) * originalAlignmentForce * alignmentForceM;
  engine::Vector3 target{};
  int count = 0;
  for (const auto& each : relativeTo)
    if (const engine::Transform* t = each.get()) {
      target = target + t->position();
      ++count;
    }
  if (count > 0) target = target / static_cast<float>(count);
  engine::Vector3 pull = target - transform().position();
  pull.y = 0;
  engine::Rigidbody* body = rigidbody.get();
  if (body && !body->isKinematic()) body->addForce(pull * (alignmentForce * dt * kTunedFrameRate), engine::ForceMode::Impulse);
}

}  // namespace game
