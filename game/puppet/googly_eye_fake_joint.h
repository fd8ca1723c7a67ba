#pragma once
// A cartoon pupil that swings like a loose weight inside its eye: it feels gravity
// minus its own acceleration and turns about its own z axis toward where that points,
// with damping. Purely cosmetic; it pushes no body.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

class GooglyEyeFakeJoint : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<GooglyEyeFakeJoint>& t) {
    t.field("_pupil", &GooglyEyeFakeJoint::_pupil);
    t.field("_velocityFromForceM", &GooglyEyeFakeJoint::_velocityFromForceM);
    t.field("_damping", &GooglyEyeFakeJoint::_damping);
    t.field("_gravityLerp", &GooglyEyeFakeJoint::_gravityLerp);
  }

  void onStart() override;
  void update() override;

  engine::Ref<engine::Transform> _pupil;
  float _velocityFromForceM = 50;
  float _damping = 1.5f;
  float _rotationSpeed = 0;
  engine::Vector3 _gravity{};
  engine::Vector3 _currentGravity{};
  float _gravityLerp = 19;
  engine::Vector3 _lastPosition{};
  engine::Vector3 _lastVelocity{};
};

}  // namespace game
