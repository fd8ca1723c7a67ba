#pragma once
// A component that adds bindings to the container of the place it sits in: the scene's
// container, or the sub-container of the ObjectContext on its own object. The container
// injects the installer itself (from the parents, since nothing is bound yet) before
// any installer of that container runs.
#include "engine/core/component.h"

namespace engine {

class Container;

class SceneInstaller : public Component {
 public:
  virtual void installBindings(Container& container) = 0;
};

}  // namespace engine
