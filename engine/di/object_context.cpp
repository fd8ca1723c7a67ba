/*
 * Builds a container nested under a parent for a single scene object on first request, and hands
 * back the same one afterwards. attach finds or adds the component and delegates to prepare, which
 * injects the installers, runs them and builds.
 */
#include "engine/di/object_context.h"

#include "engine/core/scene_object.h"
#include "engine/di/container.h"
#include "engine/di/scene_installer.h"

namespace engine {

ObjectContext::ObjectContext() = default;
ObjectContext::~ObjectContext() = default;

Container& ObjectContext::prepare(Container& parent, const std::function<void(Container&)>& install) {
  if (container_) return *container_;
  container_ = std::make_unique<Container>(parent.world(), &parent, &object());
  container_->setName("object '" + object().path() + "'");
  try {
    std::vector<SceneInstaller*> installers = object().getComponents<SceneInstaller>();
    for (SceneInstaller* each : installers) container_->inject(*each);
    for (SceneInstaller* each : installers) each->installBindings(*container_);
    if (install) install(*container_);
    container_->build();
  } catch (...) {
    // Dropping the half-built container leaves container_ null, so container() reports it as
    // unprepared and a later prepare starts afresh.
    container_.reset();
    throw;
  }
  return *container_;
}

Container& ObjectContext::attach(SceneObject& object, Container& parent, const std::function<void(Container&)>& install) {
  ObjectContext* context = object.getComponent<ObjectContext>();
  if (!context) context = &object.addComponent<ObjectContext>();
  return context->prepare(parent, install);
}

}  // namespace engine
