#pragma once
// Puts a puppet back at a respawn point: ragdoll off for the move, its body centre to
// `position`, ragdoll on with every body part at rest (a part keeps the speed of
// whatever threw it otherwise, and the puppet would fly on from the respawn point), and
// stood up.
#include "engine/math/vector3.h"

namespace game {

class IPlayerControl;

void RespawnPuppet(IPlayerControl& puppet, engine::Vector3 position);

}  // namespace game
