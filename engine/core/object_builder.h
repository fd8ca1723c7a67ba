#pragma once
// Builds scene objects from the scene-object JSON format (see docs/content-format.md)
// and writes objects back to it. Used by scene loading, templates and copies.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/json.h"

namespace engine {

class Scene;
class SceneObject;
class World;

class ObjectBuilder : public ReadContext {
 public:
  // Objects nested deeper than this (counting the objects of the templates they use)
  // are refused, and so is a template that includes itself, directly or through others.
  static constexpr int kMaxObjectDepth = 128;

  ObjectBuilder(World& world, std::string file);

  // Builds one object and its subtree. A root (no parent) is created held in `scene`;
  // the caller releases it once injection and the rest of the file are done.
  SceneObject& build(const Json& object, Scene& scene, SceneObject* parent);
  SceneObject* findObject(const std::string& path) override;
  // Objects outside the file that references may name as "@<index>".
  void setExternals(std::vector<SceneObject*> externals) { externals_ = std::move(externals); }
  const std::vector<SceneObject*>& roots() const { return roots_; }

 private:
  SceneObject& buildAt(const Json& object, Scene& scene, SceneObject* parent, const std::string& parentPath);
  void addComponents(SceneObject& object, const Json& list);
  void applyPlacement(SceneObject& object, const Json& json);
  void registerSubtree(SceneObject& object, const std::string& path);

  World& world_;
  std::unordered_map<std::string, SceneObject*> byPath_;
  std::vector<SceneObject*> externals_;
  std::vector<SceneObject*> roots_;
  std::vector<std::string> templateChain_;  // this file, then the templates being built inside it
  int depth_ = 0;
};

// Writes an object and its subtree in the scene-object format. References to objects
// inside the subtree become paths; others become "@<index>" into `externals`.
Json writeObject(const SceneObject& object, std::vector<SceneObject*>& externals);

}  // namespace engine
