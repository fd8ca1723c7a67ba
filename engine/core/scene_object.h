#pragma once
// Scene objects: a name, tag, physics layer, active flag, placement and components.
// An object owns its children and its components; others hold Refs to them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

class SceneObject : public Referable {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& world() const { return world_; }
  Scene* scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) {
    if (layer != layer_) ++layerChanges_;
    layer_ = layer;
  }
  // Sets the layer by name (see Layers); unknown names throw.
  void setLayer(std::string_view layerName);
  // How many times any object's layer has changed: results filtered by layer (the
  // physics queries keep some) are taken again once it moves.
  static uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // While held, the object and its descendants count as inactive. Scene loading and
  // instantiation hold new objects until injection is done.
  void setActivationHeld(bool held);
  bool activationHeld() const { return held_; }
  bool destroyed() const { return destroyRequested_; }

  // Hierarchy (see also transform()).
  SceneObject* parent() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }
  size_t childCount() const { return children_.size(); }
  SceneObject& child(size_t index) const { return *children_.at(index); }
  void setParent(SceneObject* parent, bool worldPositionStays = true);
  size_t rootIndex() const;
  // "Root/Child/Grandchild".
  std::string path() const;
  // Depth first through all descendants, children in order.
  SceneObject* findDeep(std::string_view name) const;
  SceneObject* find(std::string_view path) const;

  // Components.
  template <typename T, typename... Args>
  T& addComponent(Args&&... args);
  // Adds a component made elsewhere (scene loading); `beforeCreate` runs before onCreate.
  Component& addComponent(std::unique_ptr<Component> component, const std::function<void(Component&)>& beforeCreate = {});
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <typename T>
  T* getComponent() const;
  template <typename T>
  std::vector<T*> getComponents() const;
  // Self first, then descendants depth first in hierarchy order.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each ancestor.
  template <typename T>
  T* getComponentInParent(bool includeInactive = false) const;

  // Calls `visit` on this object and every descendant, depth first.
  void visit(const std::function<void(SceneObject&)>& visitor);

  // Sends a message by name to every component of this object; true when one handled it.
  bool sendMessage(std::string_view name, const MessageArg& arg = {});

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  void attachComponent(Component& component, const std::function<void(Component&)>& beforeCreate);
  void refreshActivation();
  bool parentActive() const;
  std::unique_ptr<SceneObject> detach();
  void adopt(std::unique_ptr<SceneObject> child);

  World& world_;
  Scene* scene_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool held_ = false;
  bool destroyRequested_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args>
T& SceneObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  owned->hooks_ = detail::componentHooks<T>();
  owned->type_ = TypeRegistry::global().find<T>();
  components_.push_back(std::move(owned));
  attachComponent(component, {});
  return component;
}

template <typename T>
T* SceneObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
  return out;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (const auto& child : children_)
    for (T* t : child->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <typename T>
T* SceneObject::getComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o; o = o->parent())
    if (includeInactive || o->activeInHierarchy_)
      if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
