/*
 * Hands the three references and the material to WriteLightPathPositions on each update, so moving
 * any of the placements shows up in the next write.
 */
#include "game/levels/lightway/shader_position.h"

#include "engine/core/transform.h"
#include "game/levels/lightway/light_path_positions.h"

namespace game {

void ShaderPosition::describe(engine::TypeBuilder<ShaderPosition>& t) {
  t.field("position1", &ShaderPosition::position1);
  t.field("position2", &ShaderPosition::position2);
  t.field("position3", &ShaderPosition::position3);
  t.field("_material", &ShaderPosition::_material);
}

void ShaderPosition::update() {
  // A component without a material does nothing.
  if (_material) WriteLightPathPositions(*_material, {&position1, &position2, &position3});
}

}  // namespace game
