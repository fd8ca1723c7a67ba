#pragma once
// Registration of the navigation module: its component types by name and its
// geometry gatherers; and adding the Navigation service to a world.
namespace engine {

class World;
class Navigation;

// Registers NavMeshSurface, NavMeshAgent and NavMeshSource (after the core types) and
// the gatherers of navigation geometry. Calling it again does nothing new.
void registerNavigationTypes();
// The world's Navigation, added if it is not there yet.
Navigation& installNavigation(World& world);

}  // namespace engine
