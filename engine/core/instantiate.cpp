/*
 * Creates a live copy of a template or of an existing object by building it from JSON. Both
 * overloads end in buildCopy; the one for objects first serialises the source with writeObject and
 * passes the externals it collected to the builder.
 */
#include "engine/core/instantiate.h"

#include "engine/core/assets.h"
#include "engine/core/object_builder.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

SceneObject& buildCopy(World& world, const Json& root, const std::string& file, std::vector<SceneObject*> externals,
                       const InstantiateOptions& options) {
  ObjectBuilder builder(world, file);
  builder.setExternals(std::move(externals));
  // Falls back to the active scene when there is no parent or the parent belongs to no scene.
  Scene& scene = options.parent && options.parent->scene() ? *options.parent->scene() : *world.activeScene();
  // Build as a held root so nothing starts before the copy is complete.
  SceneObject& copy = builder.build(root, scene, nullptr);
  builder.finish();
  copy.setName(copy.name() + "(Clone)");
  // Parent first, then placement, so that attaching cannot disturb the requested position and
  // rotation.
  if (options.parent) copy.setParent(options.parent, false);
  if (options.position) copy.transform().setPosition(*options.position);
  if (options.rotation) copy.transform().setRotation(*options.rotation);
  if (options.beforeActivate) options.beforeActivate(copy);
  // Released last, so beforeActivate works on a named, parented and placed copy that has not
  // started.
  copy.setActivationHeld(false);
  return copy;
}

}  // namespace

SceneObject& instantiate(World& world, const ObjectTemplate& source, const InstantiateOptions& options) {
  return buildCopy(world, source.root, source.path, {}, options);
}

SceneObject& instantiate(World& world, const SceneObject& source, const InstantiateOptions& options) {
  std::vector<SceneObject*> externals;
  Json copy = writeObject(source, externals);
  // A copy of a placed object keeps the source's world placement unless told otherwise.
  InstantiateOptions placed = options;
  if (!placed.position) placed.position = source.transform().position();
  if (!placed.rotation) placed.rotation = source.transform().rotation();
  return buildCopy(world, copy, "copy of " + source.path(), std::move(externals), placed);
}

}  // namespace engine
