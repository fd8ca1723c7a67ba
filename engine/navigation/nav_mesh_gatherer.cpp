/*
 * Keeps one list of named gatherers, shared by all worlds, and runs them to fill a single vector
 * of geometry. The collect settings decide which object trees are searched and which layers count;
 * the gatherer for source components applies both.
 */
#include "engine/navigation/nav_mesh_gatherer.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_source.h"

namespace engine {
namespace {
std::vector<std::pair<std::string, NavMeshGatherer>>& gatherers() {
  // Built on the first call, so gatherers can be registered during static initialisation in any
  // order.
  static std::vector<std::pair<std::string, NavMeshGatherer>> list;
  return list;
}
}  // namespace

bool NavMeshCollectSettings::accepts(const SceneObject& object) const {
  // The range check comes first because shifting by a negative amount or by 32 is undefined. Layer
  // 3 passes when the mask contains 0x8.
  if (object.layer() < 0 || object.layer() >= 32 || ((layerMask >> object.layer()) & 1u) == 0) return false;
  return true;
}

void addNavMeshGatherer(const std::string& name, NavMeshGatherer gatherer) {
  for (auto& [existing, fn] : gatherers())
    if (existing == name) {
      fn = std::move(gatherer);
      return;
    }
  gatherers().emplace_back(name, std::move(gatherer));
}

void collectNavMeshSources(World& world, const NavMeshCollectSettings& settings,
                           std::vector<NavMeshSourceGeometry>& out) {
  // A gatherer must not register another here, as growing the list would invalidate the loop.
  for (auto& [name, gather] : gatherers()) gather(world, settings, out);
}

void forEachCollectRoot(World& world, const NavMeshCollectSettings& settings,
                        const std::function<void(const SceneObject&)>& visit) {
  if (settings.root) {
    visit(*settings.root);
    return;
  }
  for (Scene* scene : world.loadedScenes())
    for (SceneObject* root : scene->rootObjects()) visit(*root);
}

void gatherNavMeshSourceComponents(World& world, const NavMeshCollectSettings& settings,
                                   std::vector<NavMeshSourceGeometry>& out) {
  forEachCollectRoot(world, settings, [&](const SceneObject& root) {
    for (NavMeshSource* source : root.getComponentsInChildren<NavMeshSource>()) {
      if (!source->enabled() || !settings.accepts(source->object())) continue;
      NavMeshSourceGeometry g = source->geometry();
      // A mesh without one valid triangle is dropped here.
      if (!g.indices.empty()) out.push_back(std::move(g));
    }
  });
}

}  // namespace engine
