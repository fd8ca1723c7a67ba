#pragma once
// Collecting navigation geometry from a world. Each kind of scene geometry (source
// components, static colliders, ...) has a gatherer; a surface build runs them all.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_source_geometry.h"

namespace engine {

class World;
class SceneObject;

struct NavMeshCollectSettings {
  uint32_t layerMask = 0xFFFFFFFFu;  // objects on these physics layers count
  const SceneObject* root = nullptr; // only this object and its descendants; null: every loaded scene
  int defaultArea = kNavAreaWalkable;  // area of gathered geometry that names none (colliders)

  bool accepts(const SceneObject& object) const;
};

using NavMeshGatherer =
    std::function<void(World& world, const NavMeshCollectSettings& settings, std::vector<NavMeshSourceGeometry>& out)>;

// Adds or replaces the gatherer called `name`.
void addNavMeshGatherer(const std::string& name, NavMeshGatherer gatherer);
// Runs every gatherer in the order they were added.
void collectNavMeshSources(World& world, const NavMeshCollectSettings& settings,
                           std::vector<NavMeshSourceGeometry>& out);

// The gatherer of NavMeshSource components.
void gatherNavMeshSourceComponents(World& world, const NavMeshCollectSettings& settings,
                                   std::vector<NavMeshSourceGeometry>& out);

// Objects to visit: the root's tree, or every root of every loaded scene.
void forEachCollectRoot(World& world, const NavMeshCollectSettings& settings,
                        const std::function<void(const SceneObject&)>& visit);

}  // namespace engine
