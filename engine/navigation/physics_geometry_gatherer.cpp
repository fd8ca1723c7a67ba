/*
 * Offers the scene's static colliders to the navigation build as triangle geometry. For each root
 * the settings select, gatherStaticColliders filters the colliders found from it, and
 * appendCollider converts each one left into a box, capsule or mesh. Results are appended to the
 * caller's list, and a collider that yields no triangles is dropped.
 */
#include "engine/navigation/physics_geometry_gatherer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_gatherer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

namespace {

// Static: no enabled body on the object or above it, or a kinematic one (the
// nearest enabled body is the one a collider belongs to).
bool isStatic(const Collider& collider) {
  for (const SceneObject* o = &collider.object(); o; o = o->parent())
    for (Rigidbody* body : o->getComponents<Rigidbody>())
      if (body->enabled()) return body->isKinematic();
  return true;
}

float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Returns false for a collider type it does not know and for one that adds no triangles, so the
// caller can skip it.
bool appendCollider(const Collider& collider, NavMeshSourceGeometry& g) {
  const Transform& t = collider.transform();
  const Matrix4x4 toWorld = t.localToWorldMatrix();
  const Vector3 scale = t.lossyScale();
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    g.addBox(box->center(), box->size(), toWorld);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    const Vector3 c = t.transformPoint(sphere->center());
    // A capsule whose ends coincide is a sphere. The largest scale axis sets the radius, as in
    // SphereCollider::closestPoint.
    g.addCapsule(c, c, sphere->radius() * std::max(std::fabs(scale.x), maxAbs(scale.y, scale.z)));
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const int axis = std::clamp(capsule->direction(), 0, 2);
    const float radius = capsule->radius() * maxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Half the length between the cap centres. Height 2 and radius 0.5 at scale 1 give 0.5; a
    // height of 0.8 would give -0.1 and is held at 0, leaving a sphere.
    const float half = std::max(0.0f, capsule->height() * std::fabs(scale[axis]) * 0.5f - radius);
    Vector3 along;
    along[axis] = 1;
    const Vector3 c = t.transformPoint(capsule->center());
    const Vector3 dir = t.transformDirection(along);
    g.addCapsule(c - dir * half, c + dir * half, radius);
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    if (!mesh->indices().empty()) {
      g.addMesh(mesh->vertices(), mesh->indices(), toWorld);
    } else if (!mesh->vertices().empty()) {
      // A convex collider given by its points only: its local box stands in for the hull.
      NavMeshSourceGeometry local;
      local.vertices = mesh->vertices();
      local.computeBounds();
      // The box is measured in local space and then transformed, so it turns with the object.
      g.addBox(local.bounds.center, local.bounds.size(), toWorld);
    }
  } else {
    return false;
  }
  return !g.indices.empty();
}

void gatherStaticColliders(World& world, const NavMeshCollectSettings& settings,
                           std::vector<NavMeshSourceGeometry>& out) {
  forEachCollectRoot(world, settings, [&](const SceneObject& root) {
    for (Collider* collider : root.getComponentsInChildren<Collider>()) {
      // An agent's own colliders (a kinematic character, say) would carve the mesh
      // away under its feet.
      if (!collider->enabled() || collider->isTrigger() || !settings.accepts(collider->object()) ||
          !isStatic(*collider) || collider->object().getComponentInParent<NavMeshAgent>(true))
        continue;
      NavMeshSourceGeometry g;
      g.area = settings.defaultArea;
      // The address gives a collider the same id in each gather for as long as it lives.
      g.id = reinterpret_cast<uintptr_t>(collider);
      if (appendCollider(*collider, g)) out.push_back(std::move(g));
    }
  });
}

}  // namespace

bool addPhysicsGeometryGatherer() {
  addNavMeshGatherer("StaticColliders", gatherStaticColliders);
  return true;
}

}  // namespace engine
