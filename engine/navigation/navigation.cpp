/*
 * Keeps the list of surfaces and routes queries to them. calculatePath and raycast pick one
 * surface by their start point through surfaceAt and stay on its mesh, while samplePosition asks
 * them all and keeps the closest hit. The list holds plain pointers, so a surface has to be
 * removed before it is destroyed.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {

Navigation& Navigation::of(World& world) {
  if (Navigation* existing = world.system<Navigation>()) return *existing;
  return world.addSystem<Navigation>();
}

void Navigation::add(NavMeshSurface& surface) {
  // Adding a surface twice keeps its first place, which matters because surfaceAt takes the first
  // match.
  if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end()) surfaces_.push_back(&surface);
}

void Navigation::remove(NavMeshSurface& surface) {
  surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), &surface), surfaces_.end());
}

NavMeshSurface* Navigation::surfaceAt(const Vector3& point, uint32_t areaMask) const {
  NavMeshHit hit;
  for (NavMeshSurface* s : surfaces_)
    if (s->navMesh().findNearest(point, areaMask, hit)) return s;
  return nullptr;
}

bool Navigation::calculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask, NavPath& path) const {
  NavMeshSurface* surface = surfaceAt(from, areaMask);
  if (!surface) {
    path.clear();
    return false;
  }
  return surface->navMesh().calculatePath(from, to, areaMask, path);
}

bool Navigation::samplePosition(const Vector3& point, float maxDistance, uint32_t areaMask, NavMeshHit& hit) const {
  hit = {};
  NavMeshHit each;
  // With equal distances the surface added earlier wins.
  for (NavMeshSurface* s : surfaces_)
    if (s->navMesh().samplePosition(point, maxDistance, areaMask, each) && (!hit.hit || each.distance < hit.distance))
      hit = each;
  return hit.hit;
}

bool Navigation::raycast(const Vector3& from, const Vector3& to, uint32_t areaMask, NavMeshHit& hit) const {
  NavMeshSurface* surface = surfaceAt(from, areaMask);
  if (!surface) {
    hit = {};
    return false;
  }
  return surface->navMesh().raycast(from, to, areaMask, hit);
}

}  // namespace engine
