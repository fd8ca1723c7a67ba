#pragma once
// The placement of a scene object: local position, rotation and scale under a parent.
// World values are derived from the parent chain and cached: a change to this
// placement, to any parent's or to the parent itself marks the cache of this placement
// and of everything below it stale, and the next read computes it again (from the
// parent's cached values, with the same arithmetic as a walk up the chain).
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return owner_; }
  // A placement lives exactly as long as its object.
  const std::shared_ptr<LifeToken>& lifeToken() const;

  // Local placement.
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.euler(); }
  void setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    changed();
  }
  void setLocalRotation(const Quaternion& r) {
    localRotation_ = r.normalized();
    changed();
  }
  void setLocalScale(const Vector3& s) {
    localScale_ = s;
    changed();
  }
  void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::fromEuler(e)); }

  // World placement.
  Vector3 position() const { return placed().position; }
  Quaternion rotation() const { return placed().rotation; }
  Vector3 lossyScale() const { return placed().scale; }
  Vector3 eulerAngles() const { return rotation().euler(); }
  void setPosition(const Vector3& p);
  void setRotation(const Quaternion& r);
  void setEulerAngles(const Vector3& e) { setRotation(Quaternion::fromEuler(e)); }
  // The same as setPosition(p) then setRotation(r), at the cost of one.
  void setPositionAndRotation(const Vector3& p, const Quaternion& r);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setForward(const Vector3& direction) { setRotation(Quaternion::lookRotation(direction)); }
  void lookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
  // Rotates by Euler degrees about the object's own axes (self) or the world's.
  void rotate(const Vector3& eulerDegrees, bool self = true);
  void translate(const Vector3& delta, bool self = true);

  Vector3 transformPoint(const Vector3& local) const;
  Vector3 inverseTransformPoint(const Vector3& world) const;
  Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 inverseTransformDirection(const Vector3& world) const { return inverse(rotation()) * world; }
  Vector3 transformVector(const Vector3& local) const { return rotation() * scale(lossyScale(), local); }
  Matrix4x4 localToWorldMatrix() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  size_t childCount() const { return children_.size(); }
  Transform& child(size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  size_t siblingIndex() const;
  bool isChildOf(const Transform& ancestor) const;
  // Direct path below this placement, "Arm/Hand".
  Transform* find(std::string_view path) const;
  // Depth first through all descendants, children in order.
  Transform* findDeep(std::string_view name) const;
  // Keeps the world placement by default; otherwise keeps the local values.
  void setParent(Transform* parent, bool worldPositionStays = true);

 private:
  friend class SceneObject;
  struct WorldPlacement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
  };
  const WorldPlacement& placed() const {
    if (stale_) refresh();
    return world_;
  }
  void refresh() const;
  // A local value changed: this placement and everything below it are stale.
  void changed() {
    if (!stale_) markStale();
  }
  // Marks this placement and its descendants stale (below a stale placement all are).
  void markStale();

  // The hierarchy and the stale flag first, side by side: marking a subtree stale reads
  // just these of every placement below.
  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable bool stale_ = true;
  mutable WorldPlacement world_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
