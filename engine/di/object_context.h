#pragma once
// A scene object's own sub-container. Its parent is the container in charge of the
// place the object sits in (the scene's, or an enclosing ObjectContext's); its bindings
// shadow the parents'. The SceneInstaller components on the same object install it,
// and the components of the object and its descendants are injected from it.
#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace engine {

class Container;

class ObjectContext : public Component {
 public:
  ObjectContext();
  ~ObjectContext() override;

  // Null until prepared.
  Container* container() const { return container_.get(); }
  // Builds the sub-container once: injects and runs this object's installers, then
  // `install`, then builds. Later calls return the same container.
  Container& prepare(Container& parent, const std::function<void(Container&)>& install = {});

  // Adds an ObjectContext to `object` (when it has none) and prepares it.
  static Container& attach(SceneObject& object, Container& parent, const std::function<void(Container&)>& install = {});

 private:
  std::unique_ptr<Container> container_;
};

}  // namespace engine
