/*
 * Sorts a body part into a muscle group by searching its lowercased name for known words; the
 * first match wins.
 */
#include "game/puppet/ragdoll_muscle_group.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

RagdollMuscleGroup MuscleGroupOf(std::string_view partName) {
  std::string name(partName);
  // The unsigned char parameter matters: std::tolower is undefined for most negative values, which
  // a plain char can hold for non-ASCII bytes.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
  // The most specific words first: "LeftHand" is a hand, "LeftForeArm" an arm.
  if (has("hand")) return RagdollMuscleGroup::Hand;
  if (has("foot")) return RagdollMuscleGroup::Foot;
  if (has("head") || has("neck")) return RagdollMuscleGroup::Head;
  if (has("arm") || has("shoulder") || has("clavicle")) return RagdollMuscleGroup::Arm;
  if (has("leg") || has("thigh")) return RagdollMuscleGroup::Leg;
  if (has("spine") || has("chest")) return RagdollMuscleGroup::Spine;
  // An empty name matches no word and ends here too.
  return RagdollMuscleGroup::Hips;
}

}  // namespace game
