/*
 * Defines the destructor where SceneObject is complete and lists the roots as non-owning pointers.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_object.h"

namespace engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace engine
