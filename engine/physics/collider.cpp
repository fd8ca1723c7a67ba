/*
 * Holds what the collider shapes share, and the fields, setters and closest-point math of the
 * concrete ones. onEnable looks up the world's PhysicsWorld and registers the collider there; from
 * then until onDisable, setters store their value and go through refreshShape, which passes the
 * change on. The closestPoint overrides for box, sphere and capsule work from the transform and
 * sizes alone, whereas bounds() reads the registered Bullet shape.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <atomic>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

using namespace detail;

namespace {
uint32_t nextColliderId() {
  // Atomic, so colliders created on different threads still get different ids.
  static std::atomic<uint32_t> next{1};
  return next++;
}
}  // namespace

Collider::Collider() : id_(nextColliderId()), state_(std::make_unique<ColliderState>()) {}
Collider::~Collider() {
  // Not null when the collider is destroyed without a prior onDisable; the physics world must not
  // go on holding it.
  if (physics_) physics_->removeCollider(*this);
}

void Collider::describe(TypeBuilder<Collider>& t) {
  t.field("isTrigger", &Collider::isTrigger_);
  t.field("friction", &Collider::friction_);
  t.field("bounciness", &Collider::bounciness_);
}

void Collider::onEnable() {
  // In a world without a PhysicsWorld this stays null, and refreshShape and onDisable then do
  // nothing.
  physics_ = world().system<PhysicsWorld>();
  if (physics_) physics_->addCollider(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->removeCollider(*this);
  physics_ = nullptr;
}

void Collider::refreshShape() {
  if (physics_) physics_->colliderChanged(*this);
}

void Collider::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  refreshShape();
}
void Collider::setFriction(float friction) {
  friction_ = friction;
  refreshShape();
}
void Collider::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  refreshShape();
}

Rigidbody* Collider::attachedRigidbody() const { return state_->registered ? state_->body : nullptr; }

Bounds Collider::bounds() const {
  const ColliderState& s = *state_;
  if (!s.registered || !s.shape) return Bounds{transform().position(), Vector3{}};
  btTransform world;
  // The pose has three sources: the collider's own Bullet object; the body's pose combined with
  // the collider's offset when it is part of a compound; else the object's own placement. An
  // unrotated body at (10, 0, 0) with an offset of (0, 1, 0) puts the shape at (10, 1, 0).
  if (s.object) {
    world = s.object->getWorldTransform();
  } else if (s.body && s.body->state()->body && s.childIndex >= 0) {
    world = s.body->state()->body->getWorldTransform() * s.localToBody;
  } else {
    Vector3 p;
    Quaternion q;
    colliderPose(*this, p, q);
    world = toBt(p, q);
  }
  btVector3 lo, hi;
  s.shape->getAabb(world, lo, hi);
  return Bounds::fromMinMax(fromBt(lo), fromBt(hi));
}

Vector3 Collider::closestPoint(Vector3 worldPoint) const {
  const Bounds b = bounds();
  // Clamping leaves a point inside the box unchanged. For a box from 0 to 2 on each axis, (5, 1,
  // -3) becomes (2, 1, 0).
  return engine::min(engine::max(worldPoint, b.min()), b.max());
}

namespace {
Vector3 absScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// Sizes of authored shapes: more than nothing, and no larger than a world can hold.
constexpr float kMaxShapeSize = 1e5f;
// The check functions return null to accept a value and a message to refuse it. The negated range
// also refuses NaN, for which both comparisons are false.
const char* positiveSize(const Vector3& size) {
  for (float v : {size.x, size.y, size.z})
    if (!(v > 0 && v <= kMaxShapeSize)) return "a box size must be more than 0 and at most 100000 on every axis";
  return nullptr;
}
const char* positiveRadius(const float& radius) {
  return radius > 0 && radius <= kMaxShapeSize ? nullptr : "a radius must be more than 0 and at most 100000";
}
const char* heightInRange(const float& height) {
  return height >= 0 && height <= kMaxShapeSize ? nullptr : "a height must be from 0 to 100000";
}
}  // namespace

// --- Box -----------------------------------------------------------------------
void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  t.field("center", &BoxCollider::center_);
  t.checkedField("size", &BoxCollider::size_, positiveSize);
}
void BoxCollider::setCenter(Vector3 local) {
  center_ = local;
  refreshShape();
}
void BoxCollider::setSize(Vector3 local) {
  size_ = local;
  refreshShape();
}
Vector3 BoxCollider::closestPoint(Vector3 worldPoint) const {
  const Transform& t = transform();
  const Quaternion q = t.rotation();
  const Vector3 c = t.transformPoint(center_);
  // Absolute scale keeps the half extents from going negative on a mirrored object, which would
  // turn the clamp limits round.
  const Vector3 half = absScale(scale(size_, t.lossyScale())) * 0.5f;
  Vector3 local = inverse(q) * (worldPoint - c);
  local = {clamp(local.x, -half.x, half.x), clamp(local.y, -half.y, half.y), clamp(local.z, -half.z, half.z)};
  return c + q * local;
}

// --- Sphere --------------------------------------------------------------------
void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
  t.field("center", &SphereCollider::center_);
  t.checkedField("radius", &SphereCollider::radius_, positiveRadius);
}
void SphereCollider::setCenter(Vector3 local) {
  center_ = local;
  refreshShape();
}
void SphereCollider::setRadius(float local) {
  radius_ = local;
  refreshShape();
}
Vector3 SphereCollider::closestPoint(Vector3 worldPoint) const {
  const Transform& t = transform();
  const Vector3 s = absScale(t.lossyScale());
  // The largest axis sets the radius, so a sphere stays round under uneven scale: 0.5 at (1, 3, 2)
  // becomes 1.5.
  const float r = std::fabs(radius_) * std::max({s.x, s.y, s.z});
  const Vector3 c = t.transformPoint(center_);
  const Vector3 d = worldPoint - c;
  // Returning inside points as they are also means that a point at the centre, which has no
  // direction, is never normalised.
  return d.length() <= r ? worldPoint : c + d.normalized() * r;
}

// --- Capsule -------------------------------------------------------------------
void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
  t.field("center", &CapsuleCollider::center_);
  t.checkedField("radius", &CapsuleCollider::radius_, positiveRadius);
  t.checkedField("height", &CapsuleCollider::height_, heightInRange);
  t.field("direction", &CapsuleCollider::direction_);
}
void CapsuleCollider::setCenter(Vector3 local) {
  center_ = local;
  refreshShape();
}
void CapsuleCollider::setRadius(float local) {
  radius_ = local;
  refreshShape();
}
void CapsuleCollider::setHeight(float local) {
  height_ = local;
  refreshShape();
}
void CapsuleCollider::setDirection(int axis) {
  direction_ = clamp(axis, 0, 2);
  refreshShape();
}
Vector3 CapsuleCollider::closestPoint(Vector3 worldPoint) const {
  const Transform& t = transform();
  const Vector3 s = absScale(t.lossyScale());
  // The field is registered without a check, so it is clamped again here before it indexes s.
  const int axis = clamp(direction_, 0, 2);
  const float r = std::fabs(radius_) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float halfLine = std::max(0.0f, std::fabs(height_) * s[axis] * 0.5f - r);
  Vector3 dir{};
  dir[axis] = 1;
  dir = t.rotation() * dir;
  const Vector3 c = t.transformPoint(center_);
  // Projects the point onto the line between the cap centres and holds it within its ends; from
  // there on the math is that of a sphere.
  const float along = clamp(dot(worldPoint - c, dir), -halfLine, halfLine);
  const Vector3 onLine = c + dir * along;
  const Vector3 d = worldPoint - onLine;
  return d.length() <= r ? worldPoint : onLine + d.normalized() * r;
}

// --- Mesh ----------------------------------------------------------------------
void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
  t.field("convex", &MeshCollider::convex_);
  t.field("vertices", &MeshCollider::vertices_);
  t.field("indices", &MeshCollider::indices_);
}
void MeshCollider::setConvex(bool convex) {
  convex_ = convex;
  refreshShape();
}
// Replaces both arrays before one refresh, so a shape is not built from new vertices with old
// indices.
void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  refreshShape();
}

}  // namespace engine
