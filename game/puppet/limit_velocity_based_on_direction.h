#pragma once
// Brakes its body part (the torso) when it moves other than the way it faces. Each
// physics step, with a = unit velocity . the part's forward direction, the body's
// linear drag becomes
//     extraSpineDrag                                   when a > _zeroDragDOTThreshold,
//     extraSpineDrag + _drag * limitVelocityM * (_zeroDragDOTThreshold - a)
//                    / (_zeroDragDOTThreshold - _maxDragDOTThreshold)
//                                                      when a > _maxDragDOTThreshold,
//     extraSpineDrag + _drag * limitVelocityM          otherwise,
// and with `_differenceForce` > 0 the velocity is turned toward the flattened forward
// direction, keeping its speed.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class LimitVelocityBasedOnDirection : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<LimitVelocityBasedOnDirection>& t) {
    t.field("limitVelocityM", &LimitVelocityBasedOnDirection::limitVelocityM);
    t.field("extraSpineDrag", &LimitVelocityBasedOnDirection::extraSpineDrag);
    t.field("_drag", &LimitVelocityBasedOnDirection::_drag);
    t.field("_zeroDragDOTThreshold", &LimitVelocityBasedOnDirection::_zeroDragDOTThreshold);
    t.field("_maxDragDOTThreshold", &LimitVelocityBasedOnDirection::_maxDragDOTThreshold);
    t.field("_differenceForce", &LimitVelocityBasedOnDirection::_differenceForce);
  }

  void onCreate() override;
  void fixedUpdate() override;
  // The drag for a given alignment a of velocity and facing.
  float DragFor(float a) const;

  float limitVelocityM = 1;
  float extraSpineDrag = 0;
  float _drag = 6;
  float _zeroDragDOTThreshold = 0.4f;
  float _maxDragDOTThreshold = 0.1f;
  float _differenceForce = 0;
  engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace game
