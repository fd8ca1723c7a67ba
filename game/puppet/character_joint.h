#pragma once
// One configurable joint of a character's body, as the body physics keeps it: the
// designed drive (the base of all strength scaling), the body region read from the
// part's name, and the neighbouring joints up and down its chain.
#include <string_view>

#include "engine/core/ref.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"

namespace game {

struct CharacterJoint {
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::ConfigurableJoint> joint;
  // The angular X drive as designed, read once.
  engine::JointDrive drive;
  bool isArm = false;
  bool isLeg = false;
  bool isLeft = false;
  bool isRight = false;
  bool isSpine = false;
  bool isHead = false;
  // The joint on the part this part hangs from (the connected body's joint).
  engine::Ref<engine::ConfigurableJoint> previousJoint;
  // A joint hanging from this part; none at the end of a chain (hand, foot).
  engine::Ref<engine::ConfigurableJoint> nextJoint;
  bool isDamaged = false;

  // Sets the region flags from a part's object name (case-insensitive): arm =
  // "shoulder", "arm" or "clavicle"; leg = "thigh", "leg" or "foot"; "left"; "right";
  // spine = "spine"; head = "neck" or "head". A part may be in several regions.
  void Classify(std::string_view objectName);
};

}  // namespace game
