#pragma once
// Project-wide settings authored in the content folder's "ProjectSettings.json":
// layer names, tags, the physics step. Missing file: engine defaults.
#include <filesystem>

#include "engine/core/json.h"

namespace engine {

// The physics step a project may choose: a shorter one would take millions of steps
// per second of game time, a longer one makes the simulation useless.
inline constexpr double kMinFixedDeltaTime = 0.001;
inline constexpr double kMaxFixedDeltaTime = 0.1;

struct ProjectSettings {
  float fixedDeltaTime = 0.01f;
  Json raw;  // the whole file, for modules with settings of their own (the collision matrix)
};

// Reads and applies the settings (layers and tags); throws ContentError on a bad file.
ProjectSettings loadProjectSettings(const std::filesystem::path& contentDir);

}  // namespace engine
