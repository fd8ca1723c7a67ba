#pragma once
// Writes the world positions of up to three placements into a light-path material's
// "_Position1" to "_Position3" (as 4-vectors with w 0); an empty placement leaves its
// property as it was.
#include <array>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"

namespace game {

inline void WriteLightPathPositions(engine::Material& material, const std::array<const engine::Ref<engine::Transform>*, 3>& places) {
  static const int ids[3] = {engine::Material::propertyToId("_Position1"), engine::Material::propertyToId("_Position2"),
                             engine::Material::propertyToId("_Position3")};
  for (int i = 0; i < 3; ++i) {
    const engine::Transform* place = places[i]->get();
    if (!place) continue;
    const engine::Vector3 p = place->position();
    material.setVector(ids[i], engine::Vector4{p.x, p.y, p.z, 0});
  }
}

}  // namespace game
