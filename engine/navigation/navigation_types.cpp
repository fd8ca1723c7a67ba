/*
 * Fills the global type registry with the navigation components, adds the two geometry gatherers,
 * and puts the Navigation service into a world on request.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_gatherer.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/physics_geometry_gatherer.h"

namespace engine {

void registerNavigationTypes() {
  // The core types go in first because the registrations below name Component as their base.
  registerCoreTypes();
  TypeRegistry& types = TypeRegistry::global();
  types.add<NavMeshSurface, Component>("NavMeshSurface");
  types.add<NavMeshAgent, Component>("NavMeshAgent");
  types.add<NavMeshSource, Component>("NavMeshSource");
  addNavMeshGatherer("NavMeshSource", gatherNavMeshSourceComponents);
  addPhysicsGeometryGatherer();
}

Navigation& installNavigation(World& world) { return Navigation::of(world); }

}  // namespace engine
