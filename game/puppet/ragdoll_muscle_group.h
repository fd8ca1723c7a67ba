#pragma once
// The muscle groups a ragdoll impulse names (RagdollImpulseData::puppetGroup), and
// which body part belongs to which, read from the part's object name.
#include <cstdint>
#include <string_view>

namespace game {

enum class RagdollMuscleGroup : int32_t {
  Hips = 0,
  Spine = 1,
  Head = 2,
  Arm = 3,
  Hand = 4,
  Leg = 5,
  Foot = 6,
};

// The group of a body part by its object name (case-insensitive): "hand" -> Hand,
// "foot" -> Foot, "head"/"neck" -> Head, "arm"/"shoulder"/"clavicle" -> Arm,
// "leg"/"thigh" -> Leg, "spine"/"chest" -> Spine, anything else (the pelvis) -> Hips.
RagdollMuscleGroup MuscleGroupOf(std::string_view partName);

}  // namespace game
