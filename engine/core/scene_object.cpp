/*
 * Maintains the object tree and works out which objects are active. Objects own their children and
 * components, while the transforms mirror the same tree with plain pointers; `detach()` and
 * `adopt()` change both sides together, and `setParent` is built from the two. The effective state
 * is cached in `activeInHierarchy_`. Changes to the active flag, the hold or the parent all go
 * through `refreshActivation()`, which carries a new state to the components first and then down
 * to the children.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  markDestroyed();
  // Children and components go first; their Refs read as empty from here on.
  children_.clear();
  for (auto& c : components_) world_.forgetComponent(*c);
  components_.clear();
}

void SceneObject::setLayer(std::string_view layerName) {
  int layer = Layers::nameToLayer(layerName);
  if (layer < 0) throw std::invalid_argument("unknown layer '" + std::string(layerName) + "'");
  setLayer(layer);
}

// A root counts as having an active parent, so only its own flags decide its state.
bool SceneObject::parentActive() const {
  if (SceneObject* p = parent()) return p->activeInHierarchy_;
  return true;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActivation();
}

void SceneObject::setActivationHeld(bool held) {
  if (held_ == held) return;
  held_ = held;
  refreshActivation();
}

void SceneObject::refreshActivation() {
  const bool should = activeSelf_ && !held_ && !destroyRequested_ && parentActive();
  // Children depend on this object only through its cached state, so when that is unchanged the
  // whole subtree can be skipped.
  if (should == activeInHierarchy_) return;
  // Must be written before the loops, because the children read it through `parentActive()`.
  activeInHierarchy_ = should;
  // Components may add components or children from their hooks: walk by index.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshState();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActivation();
}

void SceneObject::attachComponent(Component& component, const std::function<void(Component&)>& beforeCreate) {
  component.object_ = this;
  if (!component.type_) component.type_ = TypeRegistry::global().find(typeid(component));
  // Runs once the owner and type are set but before the state refresh, so the caller can prepare
  // the component first.
  if (beforeCreate) beforeCreate(component);
  component.refreshState();
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component, const std::function<void(Component&)>& beforeCreate) {
  Component& c = *component;
  if (!c.type_) c.type_ = TypeRegistry::global().find(typeid(c));
  // A class the registry does not know runs no per-frame hooks but still hears every
  // physics message, as it cannot be told which it overrides.
  c.hooks_ = c.type_ ? c.type_->hooks : kHookPhysicsMessages;
  // Added to the list before attaching, so code run while attaching already finds the component on
  // its object.
  components_.push_back(std::move(component));
  attachComponent(c, beforeCreate);
  return c;
}

// Also returns 0 for an object that is not among the roots, so 0 alone does not prove that it is
// the first root.
size_t SceneObject::rootIndex() const {
  if (!scene_) return 0;
  auto& roots = scene_->roots_;
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i].get() == this) return i;
  return 0;
}

// For C under B under root A this gives "A/B/C".
std::string SceneObject::path() const {
  if (SceneObject* p = parent()) return p->path() + "/" + name_;
  return name_;
}

SceneObject* SceneObject::findDeep(std::string_view name) const {
  Transform* t = transform_.findDeep(name);
  return t ? &t->object() : nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->object() : nullptr;
}

// Passes ownership to the caller, who must store the result or the object is destroyed. Returns
// null when no parent or scene owns the object. `scene_` is left unchanged, and `setParent` relies
// on that to choose the target scene.
std::unique_ptr<SceneObject> SceneObject::detach() {
  std::unique_ptr<SceneObject> self;
  if (SceneObject* p = parent()) {
    auto& owned = p->children_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == this; });
    self = std::move(*it);
    owned.erase(it);
    auto& links = p->transform_.children_;
    links.erase(std::remove(links.begin(), links.end(), &transform_), links.end());
    transform_.parent_ = nullptr;
    transform_.markStale();
  } else if (scene_) {
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& c) { return c.get() == this; });
    if (it != roots.end()) {
      self = std::move(*it);
      roots.erase(it);
    }
  }
  return self;
}

void SceneObject::adopt(std::unique_ptr<SceneObject> child) {
  // The links are set through `child` before the last line moves it away and leaves it empty.
  child->transform_.parent_ = &transform_;
  child->transform_.markStale();
  transform_.children_.push_back(&child->transform_);
  children_.push_back(std::move(child));
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
  if (newParent == parent() && (newParent || scene_)) return;
  // The walk starts at the new parent itself, so parenting an object to itself throws too.
  // Checking before `detach()` leaves the tree untouched on failure.
  for (SceneObject* p = newParent; p; p = p->parent())
    if (p == this) throw std::invalid_argument("cannot parent '" + name_ + "' under its own descendant");
  // The world values are read while the old parent is still linked; after the move they would
  // follow from the new one.
  const Vector3 position = transform_.position();
  const Quaternion rotation = transform_.rotation();
  const Vector3 scaleWorld = transform_.lossyScale();

  std::unique_ptr<SceneObject> self = detach();
  if (!self) throw std::logic_error("object '" + name_ + "' has no owner");
  if (newParent) {
    newParent->adopt(std::move(self));
    // Each object stores its own scene pointer, so the whole subtree has to be updated.
    visit([&](SceneObject& o) { o.scene_ = newParent->scene_; });
  } else {
    // Without a parent the object becomes a root of the scene it was in, or of the active scene if
    // it had none.
    Scene* target = scene_ ? scene_ : world_.activeScene();
    target->roots_.push_back(std::move(self));
    visit([&](SceneObject& o) { o.scene_ = target; });
  }
  if (worldPositionStays) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    const Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local scale 3. On an axis where the parent
    // scale is 0 the world value is used, which avoids dividing by zero.
    transform_.setLocalScale({parentScale.x != 0 ? scaleWorld.x / parentScale.x : scaleWorld.x,
                              parentScale.y != 0 ? scaleWorld.y / parentScale.y : scaleWorld.y,
                              parentScale.z != 0 ? scaleWorld.z / parentScale.z : scaleWorld.z});
  }
  // The new parent may differ from the old one in whether it is active.
  refreshActivation();
}

void SceneObject::visit(const std::function<void(SceneObject&)>& visitor) {
  visitor(*this);
  // Parents are visited before their children, and walking by index lets the visitor append
  // children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(visitor);
}

bool SceneObject::sendMessage(std::string_view name, const MessageArg& arg) {
  bool handled = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroying_) continue;
    try {
      // The call stands left of `||` so that later components still get the message after one has
      // handled it. An exception is logged and the loop goes on to the next component.
      handled = c.onMessage(name, arg) || handled;
    } catch (const std::exception& ex) {
      Log::error("Exception in {0}.{1}: {2}", c.debugName(), name, ex.what());
    }
  }
  return handled;
}

}  // namespace engine
