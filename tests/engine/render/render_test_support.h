#pragma once
// A world with the rendering types registered, frames of a fixed length.
#include <filesystem>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"

namespace render_test {

inline engine::WorldSettings settings(const std::filesystem::path& content = {}) {
  engine::registerRenderTypes();
  engine::Screen::reset();
  engine::WorldSettings s;
  s.contentDir = content;
  return s;
}

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace render_test
