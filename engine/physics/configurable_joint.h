#pragma once
// A joint with per-axis linear and angular motion (locked, limited or free) and a
// rotational drive towards `targetRotation` (see joint_drive.h for the formula).
// Axes: x = `axis`, y = `secondaryAxis` (made perpendicular), z = x cross y, all in
// this object's local space. Angular limits are degrees from the start frame; the y
// limit must stay within 90 degrees. Motions and limits are read when the joint is
// made; drives, the target and the break limits are read every step.
#include "engine/physics/joint.h"
#include "engine/physics/joint_drive.h"

namespace engine {

enum class JointMotion { Locked = 0, Limited = 1, Free = 2 };

class ConfigurableJoint : public Joint {
 public:
  static void describe(TypeBuilder<ConfigurableJoint>& t);

  Vector3 axis{1, 0, 0};
  Vector3 secondaryAxis{0, 1, 0};
  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  float linearLimit = 0;         // metres from the start position, each limited axis
  float lowAngularXLimit = 0;    // degrees
  float highAngularXLimit = 0;   // degrees
  float angularYLimit = 0;       // degrees, both ways
  float angularZLimit = 0;       // degrees, both ways
  JointDrive angularXDrive;
  JointDrive angularYZDrive;
  Quaternion targetRotation{};       // joint frame, relative to the start frame
  Vector3 targetAngularVelocity{};   // joint frame, rad/s; the damper acts on the difference
  bool projection = false;           // accepted for authoring; the solver does not project
};

}  // namespace engine
