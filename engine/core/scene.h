#pragma once
// A loaded scene: its root objects and the services modules attach to it (the scene's
// container, for example). Unloading destroys its objects.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, std::string path) : world_(world), name_(std::move(name)), path_(std::move(path)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  bool isLoaded() const { return loaded_; }
  std::vector<SceneObject*> rootObjects() const;
  size_t rootCount() const { return roots_.size(); }

  // Module data attached to the scene, one per type (for example its container).
  template <typename T>
  T* extension() const {
    auto it = extensions_.find(typeid(T));
    return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <typename T>
  void setExtension(std::shared_ptr<T> value) {
    extensions_[typeid(T)] = std::shared_ptr<void>(std::move(value));
  }

 private:
  friend class SceneObject;
  friend class SceneManager;
  friend class World;
  World& world_;
  std::string name_;
  std::string path_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

}  // namespace engine
