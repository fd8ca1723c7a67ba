/*
 * Finds a body part by going through the rigid bodies under the character's root and returning the
 * first whose object name matches exactly.
 */
#include "game/levels/puppet_part.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/i_player_control.h"

namespace game {

engine::Rigidbody* PuppetPart(IPlayerControl& puppet, std::string_view name) {
  for (engine::Rigidbody* body : puppet.transform().object().getComponentsInChildren<engine::Rigidbody>(true))
    if (body->object().name() == name) return body;
  return nullptr;
}

}  // namespace game
