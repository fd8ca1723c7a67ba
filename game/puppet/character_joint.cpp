/*
 * Sorts a body part into regions by searching its lowercased name for fixed words.
 */
#include "game/puppet/character_joint.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

void CharacterJoint::Classify(std::string_view objectName) {
  std::string name(objectName);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
  // The search also matches inside a longer word, so "LeftForeArm" is an arm through "arm" and
  // left through "left".
  isArm = has("shoulder") || has("arm") || has("clavicle");
  isLeg = has("thigh") || has("leg") || has("foot");
  isLeft = has("left");
  isRight = has("right");
  isSpine = has("spine");
  isHead = has("neck") || has("head");
}

}  // namespace game
