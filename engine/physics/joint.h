#pragma once
// Base of the joints. A joint links the Rigidbody on its own object to
// `connectedBody` (or to a fixed point in the world when that is empty); it is made
// in the physics world at the next physics step after it is enabled, and again
// whenever `connectedBody` changes. The start frame (the relative placement of the
// two bodies at that moment) is what limits and drive targets are measured from.
//
// Breaking: after each step the force and the torque the joint carried (newtons and
// newton-metres at the anchor) are compared with `breakForce` and `breakTorque`;
// when either is exceeded the joint is removed, the components of its object get
// onJointBreak(breakForce) and the joint component is destroyed. Both limits may be
// changed on a live joint (infinity: never; 0.001: at the smallest load).
#include <memory>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointState;
}

class Joint : public Component {
 public:
  ~Joint() override;

  static void describe(TypeBuilder<Joint>& t);

  Ref<Rigidbody> connectedBody;
  Vector3 anchor{};              // in this object's local space
  Vector3 connectedAnchor{};     // in the connected body's local space (world space without one)
  bool autoConfigureConnectedAnchor = true;  // set connectedAnchor from the pose when the joint is made
  float breakForce = kInfinity;  // N
  float breakTorque = kInfinity; // N·m
  bool enableCollision = false;  // let the two bodies collide with each other
  bool enablePreprocessing = false;  // accepted for authoring; the solver does not use it

  // The body on this object (null when there is none).
  Rigidbody* body() const;
  // The force and torque the joint carried in the last physics step.
  Vector3 currentForce() const;
  Vector3 currentTorque() const;
  // True while the joint exists in the physics world.
  bool isActive() const;

  void onEnable() override;
  void onDisable() override;

  detail::JointState* state() const { return state_.get(); }

 protected:
  Joint();  // only the concrete joints are made
  friend class PhysicsWorld;
  std::unique_ptr<detail::JointState> state_;
  PhysicsWorld* physics_ = nullptr;
};

}  // namespace engine
