#pragma once
// Copies of templates and of existing objects, named "<name>(Clone)".
#include <functional>
#include <optional>

#include "engine/math/math.h"

namespace engine {

class ObjectTemplate;
class SceneObject;
class World;

struct InstantiateOptions {
  SceneObject* parent = nullptr;
  std::optional<Vector3> position;     // world position
  std::optional<Quaternion> rotation;  // world rotation
  // Runs after the copy is built and before any of its components is created (injection).
  std::function<void(SceneObject&)> beforeActivate;
};

SceneObject& instantiate(World& world, const ObjectTemplate& source, const InstantiateOptions& options = {});
SceneObject& instantiate(World& world, const SceneObject& source, const InstantiateOptions& options = {});

}  // namespace engine
