/*
 * Converts between local and world placement lazily. Setters store local values and mark the
 * subtree stale; reads go through placed(), which calls refresh() only when the cache is stale.
 * World setters first bring their input into the parent's space, so the local values are the sole
 * source and the world values can be rebuilt. The cache relies on one invariant: below a stale
 * placement everything is stale.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

const std::shared_ptr<LifeToken>& Transform::lifeToken() const { return owner_.lifeToken(); }

void Transform::refresh() const {
  if (!parent_) {
    world_ = {localPosition_, localRotation_, localScale_};
  } else {
    const WorldPlacement& p = parent_->placed();
    // With an unrotated parent at (10, 0, 0) scaled by 2, a local position of (1, 0, 0) becomes
    // (12, 0, 0). Calling placed() on the parent first refreshes stale ancestors, so a fresh
    // placement never sits under a stale one.
    world_.position = p.position + p.rotation * scale(p.scale, localPosition_);
    world_.rotation = p.rotation * localRotation_;
    world_.scale = scale(p.scale, localScale_);
  }
  stale_ = false;
}

void Transform::markStale() {
  stale_ = true;
  // The children lie apart in memory: ask for all of them before walking down, so
  // their cache misses overlap.
  for (const Transform* c : children_) __builtin_prefetch(&c->stale_);
  // A child already stale has a stale subtree, so the walk can stop there. This holds only while
  // refresh() brings the parent up to date before the child.
  for (Transform* c : children_)
    if (!c->stale_) c->markStale();
}

Vector3 Transform::transformPoint(const Vector3& local) const {
  return position() + rotation() * scale(lossyScale(), local);
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
  Vector3 s = lossyScale();
  Vector3 p = inverse(rotation()) * (world - position());
  // An axis with zero scale has no inverse; it yields 0 instead of a division by zero.
  return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
}

void Transform::setPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  changed();
}

void Transform::setRotation(const Quaternion& r) {
  localRotation_ = (parent_ ? inverse(parent_->rotation()) * r : r).normalized();
  changed();
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& r) {
  if (!parent_) {
    localPosition_ = p;
    localRotation_ = r.normalized();
  } else {
    // What inverseTransformPoint and setRotation compute, with the parent's inverse
    // rotation made once.
    const WorldPlacement& placement = parent_->placed();
    const Quaternion toLocal = inverse(placement.rotation);
    const Vector3 s = placement.scale;
    const Vector3 l = toLocal * (p - placement.position);
    // Parents are mostly unscaled: no divisions then (x / 1 is x).
    if (s == Vector3{1, 1, 1}) localPosition_ = l;
    else localPosition_ = {s.x != 0 ? l.x / s.x : 0, s.y != 0 ? l.y / s.y : 0, s.z != 0 ? l.z / s.z : 0};
    localRotation_ = (toLocal * r).normalized();
  }
  changed();
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 direction = worldPoint - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation is left as it is.
  if (direction.sqrLength() < 1e-12f) return;
  setRotation(Quaternion::lookRotation(direction, worldUp));
}

void Transform::rotate(const Vector3& eulerDegrees, bool self) {
  Quaternion delta = Quaternion::fromEuler(eulerDegrees);
  // The side of the product picks the axes: delta on the right turns about the object's own axes,
  // delta on the left about the world's.
  if (self) setLocalRotation(localRotation_ * delta);
  else setRotation(delta * rotation());
}

void Transform::translate(const Vector3& delta, bool self) {
  setPosition(position() + (self ? transformDirection(delta) : delta));
}

Matrix4x4 Transform::localToWorldMatrix() const { return Matrix4x4::trs(position(), rotation(), lossyScale()); }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

size_t Transform::siblingIndex() const {
  if (!parent_) return owner_.rootIndex();
  auto& siblings = parent_->children_;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// An empty path returns this placement. Among siblings with the same name the first is taken, and
// the search does not go back to try the others.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::findDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->owner_.name() == name) return c;
    if (Transform* found = c->findDeep(name)) return found;
  }
  return nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  // The owner does the work, since the scene objects own the hierarchy and the placements only
  // mirror it.
  owner_.setParent(parent ? &parent->owner_ : nullptr, worldPositionStays);
}

}  // namespace engine
