#pragma once
// The rigid body of a named part of a character ("AttachObject", the gripping hand;
// "Spine2", the chest), searched among the children of the character's root.
#include <string_view>

namespace engine {
class Rigidbody;
}

namespace game {

class IPlayerControl;

// Null when the character has no body part of that name.
engine::Rigidbody* PuppetPart(IPlayerControl& puppet, std::string_view name);

}  // namespace game
