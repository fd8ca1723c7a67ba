/*
 * Keeps a Bullet world in step with the engine's rigidbodies, colliders and joints. Components
 * register through the add, remove and changed methods, which mostly just set dirty flags; flush()
 * then does the work in a fixed order: colliders to their bodies, bodies rebuilt, joints remade,
 * query filters refreshed. Bullet holds raw pointers to shapes, bodies and constraints owned by
 * the component states, so things must leave the Bullet world before they are freed. Which pairs
 * collide is decided in stages, by a broadphase filter, a near callback and a check per compound
 * child.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"

namespace engine {

using namespace detail;

namespace {

// Bullet asks this for child shapes inside compounds. The user pointer is the collider that
// buildShape stored on the shape; a shape without one, such as the compound itself, is let through
// so that the decision falls to a deeper level.
bool childPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
  auto* a = static_cast<const Collider*>(shape0->getUserPointer());
  auto* b = static_cast<const Collider*>(shape1->getUserPointer());
  if (!a || !b) return true;
  return collidersMayTouch(*a, *b);
}

// Applies the layer and ignore rules when each side stands for exactly one collider. If either
// side is a body with several colliders, singleColliderOf gives null and the pair goes on to
// Bullet, where childPairAllowed decides child by child.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  Collider* c0 = singleColliderOf(o0);
  Collider* c1 = singleColliderOf(o1);
  if (c0 && c1 && !collidersMayTouch(*c0, *c1)) {
    // A rule changed while they touched: drop what the manifold still holds.
    if (pair.m_algorithm) {
      // Reused between calls to avoid an allocation per pair, and one per thread so that parallel
      // dispatch would not share it. It must be emptied first, because getAllContactManifolds
      // appends.
      static thread_local btManifoldArray manifolds;
      manifolds.resize(0);
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    // Skipping the default callback means no contacts are computed for the pair, though the
    // broadphase pair itself stays and is asked again in later steps.
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Expects a user pointer on a Bullet object to be an ObjectInfo, as addBody and flush set it.
// Gives null for a null object or one without a user pointer.
const ObjectInfo* infoOf(const btCollisionObject* o) { return o ? static_cast<const ObjectInfo*>(o->getUserPointer()) : nullptr; }


// Puts each Bullet object's query filter (see ObjectInfo) in step with its colliders.
void keepQueryFilters(BulletWorld& b) {
  // With no single collider the layer bit becomes 0 and the trigger flag false, so these fields
  // say nothing about a body with two or more children; such a body has to be judged per child
  // through colliderOf.
  const auto keep = [](ObjectInfo& info, Collider* c) {
    info.single = c;
    info.layerBit = c ? layerBitOf(*c) : 0;
    info.trigger = c && c->isTrigger();
  };
  for (Rigidbody* r : b.bodies) {
    BodyState& s = *r->state();
    keep(s.info, s.children.size() == 1 ? s.children[0] : nullptr);
  }
  // Colliders that are children of a body have no object of their own and are covered by the loop
  // over bodies above.
  for (Collider* c : b.colliders)
    if (c->state()->object) keep(c->state()->info, c);
}

// Number of ancestors: 0 for a root object, 2 for a grandchild. flush() sorts bodies by it so that
// parents come before their children.
int depthOf(const SceneObject& o) {
  int d = 0;
  for (const SceneObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

// World pose of a collider's own frame (its object's rotation, at its centre).
void detail::colliderPose(const Collider& c, Vector3& position, Quaternion& rotation) {
  const Transform& t = c.transform();
  // A collider of another kind, such as a mesh, keeps the zero centre, so its frame sits at the
  // object's origin.
  Vector3 center{};
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) center = box->center();
  else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) center = sphere->center();
  else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) center = capsule->center();
  position = t.transformPoint(center);
  rotation = t.rotation();
}

namespace {

// Negative scale mirrors an object, but box, sphere and capsule sizes must stay positive.
Vector3 absScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// Volume of the shape, for the mass split between a body's colliders.
float volumeOf(const btCollisionShape& shape) {
  // Other shapes count as their bounding box, so a capsule or hull weighs somewhat more than its
  // true volume would give. A 1 by 2 by 3 box gives 6. The small floor keeps a flat shape from
  // having no volume at all.
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 e = hi - lo;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const float r = static_cast<const btSphereShape&>(shape).getRadius();
      // The factor is 4/3 of pi, so a radius of 0.5 gives about 0.52.
      return 4.18879f * r * r * r;
    }
    default:
      return std::max(1e-9f, static_cast<float>(e.x() * e.y() * e.z()));
  }
}

}  // namespace

// ---------------------------------------------------------------------------------
// Helpers shared with the queries.

Collider* detail::singleColliderOf(const btCollisionObject* object) {
  // Finds the one collider an object stands for: its own if it is a standalone object, or the only
  // child of a body. Null means there is none or that the choice needs a child index.
  const ObjectInfo* info = infoOf(object);
  if (!info) return nullptr;
  if (info->collider) return info->collider;
  if (info->body) {
    const BodyState* s = info->body->state();
    if (s && s->children.size() == 1) return s->children[0];
  }
  return nullptr;
}

// Resolves a hit to its collider. The index is the child's place in the compound, which matches
// the order of children because rebuildBody adds the shapes in that order. It is ignored when
// there is just one candidate, and an index out of range gives null for a body with several
// children.
Collider* detail::colliderOf(const btCollisionObject* object, int index) {
  const ObjectInfo* info = infoOf(object);
  if (!info) return nullptr;
  if (info->collider) return info->collider;
  if (info->body) {
    const BodyState* s = info->body->state();
    if (!s || s->children.empty()) return nullptr;
    if (s->children.size() == 1) return s->children[0];
    if (index >= 0 && static_cast<size_t>(index) < s->children.size()) return s->children[static_cast<size_t>(index)];
  }
  return nullptr;
}

bool detail::collidersMayTouch(const Collider& a, const Collider& b) {
  // Layers are taken modulo 32 to stay inside the mask, so layer 33 tests bit 1. Only the mask of
  // a's layer is read, which relies on the layer matrix being symmetric.
  if (!(Physics::collisionMask(a.object().layer()) & (1u << (b.object().layer() & 31)))) return false;
  // Searching just the shorter list is enough only if ignoring is recorded on both colliders. The
  // lists must also be sorted by id for the binary search to work.
  const auto& shorter = a.ignoredColliders().size() <= b.ignoredColliders().size() ? a.ignoredColliders() : b.ignoredColliders();
  const uint32_t other = &shorter == &a.ignoredColliders() ? b.id() : a.id();
  return !std::binary_search(shorter.begin(), shorter.end(), other);
}

uint32_t detail::layerBitOf(const Collider& c) { return 1u << (c.object().layer() & 31); }

bool detail::queryAccepts(const Collider& c, uint32_t layerMask, bool hitTriggers) {
  return queryAccepts(layerBitOf(c), c.isTrigger(), layerMask, hitTriggers);
}

// First and coarsest stage of pair filtering, run when the bounds of two objects overlap. It looks
// at kinds of object only; layers and ignored colliders come later in nearCallback and
// childPairAllowed, so changing those rules does not need the pairs to be rebuilt.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* o0 = static_cast<btCollisionObject*>(proxy0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(proxy1->m_clientObject);
  const ObjectInfo* i0 = infoOf(o0);
  const ObjectInfo* i1 = infoOf(o1);
  if (!i0 || !i1) return true;
  const bool dynamic0 = i0->body && !o0->isStaticOrKinematicObject();
  const bool dynamic1 = i1->body && !o1->isStaticOrKinematicObject();
  // For example, a static floor and a kinematic body are refused here, while a static trigger and
  // a kinematic body pass. Two static colliders without any body are refused even if one is a
  // trigger.
  if (!dynamic0 && !dynamic1) {
    // Without a dynamic body only triggers react, and only to something with a body.
    const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
    const bool body = i0->body || i0->owner || i1->body || i1->owner;
    if (!trigger || !body) return false;
  }
  // A body's own triggers never report the body itself.
  const Rigidbody* b0 = i0->body ? i0->body : i0->owner;
  // The owner is the body a trigger follows, so this also keeps two triggers of one body from
  // reporting each other.
  const Rigidbody* b1 = i1->body ? i1->body : i1->owner;
  if (b0 && b0 == b1) return false;
  return true;
}

// ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<BulletWorld>()) {
  // These two hooks are Bullet globals, shared by all physics worlds in the process. That works
  // because the callback reads everything from the shapes and keeps no state of its own.
  gCompoundChildShapePairCallback = &childPairAllowed;
  gCompoundCompoundChildShapePairCallback = &childPairAllowed;
  gravity_ = Physics::defaultGravity();
  auto& b = *impl_;
  b.world.setGravity(toBt(gravity_));
  b.world.getPairCache()->setOverlapFilterCallback(&b.filter);
  b.dispatcher.setNearCallback(&nearCallback);
  b.world.getSolverInfo().m_numIterations = 10;
  // Bullet then refreshes the bounds of active objects only, instead of all objects in every step.
  b.world.setForceUpdateAllAabbs(false);
}

// Constraints go first because they refer to bodies, then the collision objects, then the bodies.
// Each is taken out of Bullet's lists while the object still exists.
PhysicsWorld::~PhysicsWorld() {
  auto& b = *impl_;
  // Components outlive nothing here (scenes go first), but be safe if some remain.
  for (Joint* j : b.joints)
    if (j->state_ && j->state_->constraint) {
      b.world.removeConstraint(j->state_->constraint.get());
      j->state_->constraint.reset();
      j->physics_ = nullptr;
    }
  for (Collider* c : b.colliders) {
    if (c->state_->object) b.world.removeCollisionObject(c->state_->object.get());
    c->state_->object.reset();
    // The component may live on, so it must not keep pointing at a world that is gone.
    c->physics_ = nullptr;
  }
  for (Rigidbody* r : b.bodies) {
    if (r->state_->inWorld) b.world.removeRigidBody(r->state_->body.get());
    r->state_->inWorld = false;
    r->physics_ = nullptr;
  }
}

// Can be called repeatedly: a world that already has physics gives back the same system.
PhysicsWorld& installPhysics(World& world) {
  if (auto* existing = world.system<PhysicsWorld>()) return *existing;
  return world.addSystem<PhysicsWorld>(world);
}

size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
// Counts only active joints, unlike the body and collider counts, which include everything
// registered.
size_t PhysicsWorld::jointCount() const {
  size_t n = 0;
  for (Joint* j : impl_->joints)
    if (j->isActive()) ++n;
  return n;
}

void PhysicsWorld::setGravity(Vector3 g) {
  gravity_ = g;
  impl_->world.setGravity(toBt(g));
  // Bodies carry their own gravity because of the flag set in addBody, so changing the world's
  // value does not reach them. Marking the mass dirty makes rebuildBody hand each one the new
  // value at the next flush.
  for (Rigidbody* r : impl_->bodies) r->state_->massDirty = true;
  impl_->bodiesDirty = true;
}

// ---------------------------------------------------------------------------------
// Registration by the components.

void PhysicsWorld::addBody(Rigidbody& rb) {
  auto& b = *impl_;
  BodyState& s = *rb.state_;
  if (s.registered) return;
  s.registered = true;
  s.info.body = &rb;
  if (!s.compound) s.compound = std::make_unique<btCompoundShape>(true, 0);
  if (!s.body) {
    btRigidBody::btRigidBodyConstructionInfo ci(rb.mass_, nullptr, s.compound.get(), btVector3(0.1f, 0.1f, 0.1f) * rb.mass_);
    ci.m_friction = 0.6f;
    s.body = std::make_unique<btRigidBody>(ci);
    s.body->setUserPointer(&s.info);
    s.body->setSleepingThresholds(0.05f, 0.05f);
    // Without this flag Bullet would overwrite the body's gravity with the world's when it is
    // added, and useGravity_ would have no effect.
    s.body->setFlags(s.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  s.shapeDirty = s.massDirty = s.teleport = true;
  s.depth = depthOf(rb.object());
  b.bodies.push_back(&rb);
  b.bodiesSorted = false;
  b.structureDirty = true;
  b.bodiesDirty = true;
  // Usable at once (velocities, impulses) even before the first step.
  s.body->setWorldTransform(toBt(rb.transform().position(), rb.transform().rotation()));
  s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
  if (!rb.isKinematic_) s.body->setMassProps(rb.mass_, btVector3(0.1f, 0.1f, 0.1f) * rb.mass_);
}

// Undoes addBody and releases everything that refers to the body: joints, child colliders and
// triggers. The colliders stay registered, and the next flush places them again under a body
// further up or as standalone objects.
void PhysicsWorld::removeBody(Rigidbody& rb) {
  auto& b = *impl_;
  BodyState& s = *rb.state_;
  if (!s.registered) return;
  // Joints made with this body lose their constraint; they are made again if it returns.
  for (Joint* j : b.joints) {
    JointState& js = *j->state_;
    if (js.constraint && (js.body == &rb || js.connected == &rb)) {
      b.world.removeConstraint(js.constraint.get());
      js.constraint.reset();
      // Only the other body's count is lowered here; this body's own count is set to 0 after the
      // loop.
      if (js.body && js.body != &rb) --js.body->state_->jointCount;
      if (js.connected && js.connected != &rb) --js.connected->state_->jointCount;
      js.body = js.connected = nullptr;
    } else if (!js.constraint && (js.body == &rb || js.connected == &rb)) {
      if (js.body && js.body != &rb) --js.body->state_->jointCount;
      if (js.connected && js.connected != &rb) --js.connected->state_->jointCount;
      js.body = js.connected = nullptr;
    }
  }
  s.jointCount = 0;
  for (Collider* c : s.children) {
    // The collider's shape was built for a body, which for a mesh can mean a hull instead of
    // triangles. Marking it dirty has it built again for its new place.
    c->state_->body = nullptr;
    c->state_->childIndex = -1;
    c->state_->shapeDirty = true;
  }
  for (Collider* c : s.triggers) {
    // A trigger's object names this body as its owner, so it is destroyed here and flush makes a
    // new one.
    if (c->state_->object) b.world.removeCollisionObject(c->state_->object.get());
    c->state_->object.reset();
    c->state_->body = nullptr;
    c->state_->shapeDirty = true;
  }
  s.children.clear();
  s.triggers.clear();
  if (s.inWorld) b.world.removeRigidBody(s.body.get());
  s.inWorld = false;
  s.registered = false;
  // The body goes before the compound it points to.
  s.body.reset();
  s.compound.reset();
  std::erase(b.bodies, &rb);
  b.structureDirty = true;
  b.jointsDirty = true;
}

void PhysicsWorld::bodyChanged(Rigidbody& rb) {
  rb.state_->massDirty = true;
  impl_->bodiesDirty = true;
  // Wakes the body at once, so that a sleeping one reacts to the new settings.
  if (rb.state_->body) rb.state_->body->activate(true);
}

// Only records the collider. Its shape and its place, in a body or on its own, are settled by the
// next flush.
void PhysicsWorld::addCollider(Collider& c) {
  ColliderState& s = *c.state_;
  if (s.registered) return;
  s.registered = true;
  s.shapeDirty = true;
  impl_->colliders.push_back(&c);
  impl_->structureDirty = true;
}

namespace {
// Blanks the pointers rather than erasing the entries, so both lists keep their length and order.
// Readers of these lists have to expect null colliders.
void purge(BulletWorld& b, const Collider& c) {
  for (auto& p : b.previous)
    if (p.a == &c || p.b == &c) p.a = p.b = nullptr;
  for (auto& e : b.events)
    if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
}
}  // namespace

void PhysicsWorld::removeCollider(Collider& c) {
  auto& b = *impl_;
  ColliderState& s = *c.state_;
  if (!s.registered) return;
  // A collider with its own object is standalone or a trigger; one without is a child in its
  // body's compound, and that body must be rebuilt without it.
  if (s.object) {
    b.world.removeCollisionObject(s.object.get());
    s.object.reset();
    if (s.body) std::erase(s.body->state_->triggers, &c);
  } else if (s.body) {
    std::erase(s.body->state_->children, &c);
    s.body->state_->shapeDirty = true;
    b.bodiesDirty = true;
  }
  s.body = nullptr;
  s.childIndex = -1;
  s.registered = false;
  std::erase(b.colliders, &c);
  purge(b, c);
  b.structureDirty = true;
}

// Marking the structure dirty is what makes flush visit the collider; the shape flag then makes it
// rebuild even when the collider is already in the right place.
void PhysicsWorld::colliderChanged(Collider& c) {
  c.state_->shapeDirty = true;
  impl_->structureDirty = true;
}

void PhysicsWorld::addJoint(Joint& j) {
  JointState& s = *j.state_;
  if (s.registered) return;
  s.registered = true;
  // A broken joint is skipped by refreshJoint, so registering it again is what lets it be made
  // anew.
  s.broken = false;
  // The casts are done once here, and the null or non-null results later select the kind of joint.
  s.configurable = dynamic_cast<ConfigurableJoint*>(&j);
  s.spring = dynamic_cast<SpringJoint*>(&j);
  impl_->joints.push_back(&j);
  impl_->jointsDirty = true;
}

namespace {
// Releases the constraint, if there is one, and the joint's hold on both bodies. It also serves
// spring joints, so the counts are lowered even without a constraint. The bodies are cleared at
// the end, which keeps a second call from lowering the counts twice.
void dropConstraint(BulletWorld& b, Joint& j) {
  JointState& s = *j.state();
  if (s.constraint) b.world.removeConstraint(s.constraint.get());
  s.constraint.reset();
  for (Rigidbody* r : {s.body, s.connected})
    if (r && r->state()) {
      --r->state()->jointCount;
      r->state()->massDirty = true;  // sleeping may come back
      b.bodiesDirty = true;
    }
  s.body = s.connected = nullptr;
  s.connectedToWorld = false;
}
}  // namespace

void PhysicsWorld::removeJoint(Joint& j) {
  auto& b = *impl_;
  if (!j.state_->registered) return;
  dropConstraint(b, j);
  j.state_->registered = false;
  std::erase(b.joints, &j);
  // Pending events stay in the list without their joint, so none of them points at a joint that
  // may be destroyed.
  for (auto& e : b.events)
    if (e.joint == &j) e.joint = nullptr;
}

// Clears the contacts between the Bullet objects that hold the two colliders. For bodies with
// several children this covers the contacts of the other children too; Bullet finds those again
// when it next tests the pair.
void PhysicsWorld::forgetContacts(Collider& a, Collider& c) {
  auto objectOf = [](Collider& x) -> const btCollisionObject* {
    ColliderState& s = *x.state();
    if (s.object) return s.object.get();
    if (s.body && s.body->state()) return s.body->state()->body.get();
    return nullptr;
  };
  const btCollisionObject* oa = objectOf(a);
  const btCollisionObject* ob = objectOf(c);
  if (!oa || !ob) return;
  auto& d = impl_->dispatcher;
  // Does not stop at the first match, since a pair involving compounds can have more than one
  // manifold.
  for (int i = 0; i < d.getNumManifolds(); ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    if ((m->getBody0() == oa && m->getBody1() == ob) || (m->getBody0() == ob && m->getBody1() == oa)) m->clearManifold();
  }
}

void PhysicsWorld::forgetAllContacts() {
  auto& d = impl_->dispatcher;
  for (int i = 0; i < d.getNumManifolds(); ++i) d.getManifoldByIndexInternal(i)->clearManifold();
}

// ---------------------------------------------------------------------------------
// Bringing changes into the physics world.

namespace {

// Makes the Bullet shape with the object's scale baked in, and leaves the centre to colliderPose.
// Sizes have a small lower bound so that a zero size or scale still gives a usable shape.
std::unique_ptr<btCollisionShape> buildShape(Collider& c, bool forBody) {
  ColliderState& s = *c.state();
  const Vector3 sc = absScale(c.transform().lossyScale());
  std::unique_ptr<btCollisionShape> shape;
  if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
    // A size of (2, 1, 1) under a scale of (1, -3, 1) gives half extents of (1, 1.5, 0.5).
    const Vector3 half = absScale(scale(box->size(), sc)) * 0.5f;
    shape = std::make_unique<btBoxShape>(toBt(max(half, Vector3{1e-4f, 1e-4f, 1e-4f})));
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
    // A sphere cannot be stretched, so the largest axis wins: radius 0.5 under scale (1, 2, 3)
    // becomes 1.5.
    const float r = std::fabs(sphere->radius()) * std::max({sc.x, sc.y, sc.z});
    shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) {
    const int axis = clamp(capsule->direction(), 0, 2);
    const float axisScale = sc[axis];
    const float radialScale = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
    const float r = std::max(1e-4f, std::fabs(capsule->radius()) * radialScale);
    // The collider's height includes both caps, while Bullet wants only the straight part. Height
    // 2 with radius 0.5 leaves 1; height 0.5 with the same radius would leave -0.5, so it becomes
    // 0 and the shape is a sphere.
    const float cylinder = std::max(0.0f, std::fabs(capsule->height()) * axisScale - 2 * r);
    if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    else shape = std::make_unique<btCapsuleShape>(r, cylinder);
  } else if (auto* mesh = dynamic_cast<MeshCollider*>(&c)) {
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    // Real triangles are kept only for a non-convex mesh that is neither a trigger nor part of a
    // body.
    const bool triangles = !mesh->convex() && !forBody && is.size() >= 3 && !c.isTrigger();
    if (!mesh->convex() && (forBody || c.isTrigger()))
      Log::warning("MeshCollider on {0} is used as its convex hull (moving or trigger meshes must be convex)", c.object().path());
    if (triangles) {
      s.meshVertices.clear();
      for (const Vector3& v : vs) {
        // Uses the signed scale, so a mirrored object gets a mirrored mesh.
        const Vector3 p = scale(v, c.transform().lossyScale());
        s.meshVertices.insert(s.meshVertices.end(), {p.x, p.y, p.z});
      }
      s.meshIndices.clear();
      // Left-over indices are ignored: 7 indices give two triangles.
      for (size_t i = 0; i + 2 < is.size(); i += 3) {
        const int a = is[i], b2 = is[i + 1], d = is[i + 2];
        const int n = static_cast<int>(vs.size());
        if (a < 0 || b2 < 0 || d < 0 || a >= n || b2 >= n || d >= n) {
          Log::warning("MeshCollider on {0}: triangle {1} has an index outside the vertices; skipped", c.object().path(), i / 3);
          continue;
        }
        s.meshIndices.insert(s.meshIndices.end(), {a, b2, d});
      }
      if (!s.meshIndices.empty()) {
        // Bullet's array keeps pointers to the vertices and indices instead of copying them. They
        // therefore live in the collider's state and must not change while the shape is in use.
        s.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(s.meshIndices.size() / 3), s.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(vs.size()), s.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        shape = std::make_unique<btBvhTriangleMeshShape>(s.meshInterface.get(), true);
      }
    }
    // Also reached when a triangle mesh had no usable triangle, in which case the hull of its
    // vertices stands in.
    if (!shape && !vs.empty()) {
      auto hull = std::make_unique<btConvexHullShape>();
      // Passing false puts off the bounds update for each point, so recalcLocalAabb must follow
      // once all points are in.
      for (const Vector3& v : vs) hull->addPoint(toBt(scale(v, c.transform().lossyScale())), false);
      hull->recalcLocalAabb();
      hull->setMargin(0.005f);
      shape = std::move(hull);
    }
    if (!shape) shape = std::make_unique<btSphereShape>(1e-4f);  // an empty mesh touches nothing visible
  }
  // childPairAllowed finds the collider through this pointer.
  if (shape) shape->setUserPointer(&c);
  return shape;
}

}  // namespace

void PhysicsWorld::flush() {
  auto& b = *impl_;
  // Every change to what a query sees marks something here (or moves the layer count),
  // and every query flushes first: this is where the query revision rises between steps.
  const bool changes = b.structureDirty || b.bodiesDirty || b.jointsDirty ||
                       Physics::layerMatrixRevision() != b.layerRevision ||
                       SceneObject::layerChanges() != b.seenLayerChanges;
  // The test was made before any flag is cleared below, and it also decides whether the query
  // filters are refreshed at the end.
  if (changes) ++b.queryRevision;
  if (Physics::layerMatrixRevision() != b.layerRevision) {
    b.layerRevision = Physics::layerMatrixRevision();
    // Contacts made under the old layer rules would otherwise go on acting between pairs that may
    // no longer touch.
    forgetAllContacts();
  }
  if (b.structureDirty) {
    b.structureDirty = false;
    for (Collider* c : b.colliders) {
      ColliderState& s = *c->state_;
      // The nearest registered body on the object or above.
      Rigidbody* body = nullptr;
      for (SceneObject* o = &c->object(); o && !body; o = o->parent())
        for (const auto& comp : o->components())
          if (auto* r = dynamic_cast<Rigidbody*>(comp.get()); r && r->state_ && r->state_->registered) {
            body = r;
            break;
          }
      // Triggers get their own object even under a body, since a body's compound has one contact
      // response for all its children.
      const bool own = !body || c->isTrigger_;
      // In the right place means the same body as before, an object exactly when one is wanted,
      // and otherwise a place in the body's child list.
      const bool placedRight = s.body == body && own == (s.object != nullptr) &&
                               (own || std::find(body->state_->children.begin(), body->state_->children.end(), c) !=
                                           body->state_->children.end());
      if (placedRight && !s.shapeDirty) continue;
      // Take it out of where it was.
      if (s.object) {
        b.world.removeCollisionObject(s.object.get());
        s.object.reset();
        if (s.body) std::erase(s.body->state_->triggers, c);
      } else if (s.body) {
        std::erase(s.body->state_->children, c);
        s.body->state_->shapeDirty = true;
        b.bodiesDirty = true;
      }
      s.body = body;
      s.childIndex = -1;
      // The old shape is replaced only after the collider's own object has left the Bullet world.
      s.shape = buildShape(*c, body != nullptr);
      s.shapeDirty = false;
      if (own) {
        Vector3 p;
        Quaternion q;
        colliderPose(*c, p, q);
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        s.info = ObjectInfo{nullptr, c, body};
        s.object->setUserPointer(&s.info);
        s.object->setFriction(c->friction_);
        s.object->setRestitution(c->bounciness_);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        s.object->setCollisionFlags(flags);
        if (body) {
          // Follows the body: keep the pose relative to the body's placement.
          const Quaternion inv = inverse(body->transform().rotation());
          // Relative to the body's pivot, unlike the value rebuildBody stores for children, which
          // is relative to the centre of mass.
          s.localToBody = toBt(inv * (p - body->transform().position()), inv * q);
          body->state_->triggers.push_back(c);
        }
        s.object->setWorldTransform(toBt(p, q));
        s.lastPosition = c->transform().position();
        s.lastRotation = c->transform().rotation();
        // Triggers stay awake so that bodies resting inside them keep reporting.
        s.object->forceActivationState(c->isTrigger_ || body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // The group and mask are left wide open because the installed PairFilter makes the
        // decision instead.
        b.world.addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      } else {
        body->state_->children.push_back(c);
        // The shape joins the compound later in this flush, when rebuildBody goes over the
        // children.
        body->state_->shapeDirty = true;
        b.bodiesDirty = true;
      }
    }
  }
  if (!b.bodiesSorted) {
    // Stable, so bodies at the same depth keep the order in which they were registered.
    std::stable_sort(b.bodies.begin(), b.bodies.end(),
                     [](const Rigidbody* x, const Rigidbody* y) { return x->state_->depth < y->state_->depth; });
    b.bodiesSorted = true;
  }
  if (b.bodiesDirty) {
    b.bodiesDirty = false;
    for (Rigidbody* rb : b.bodies)
      if (rb->state_->shapeDirty || rb->state_->massDirty) {
        rebuildBody(*rb);
        // Joints wait until their bodies are in the Bullet world, so a rebuilt body gives them
        // another try in this same flush.
        b.jointsDirty = true;
      }
  }
  if (b.jointsDirty) {
    b.jointsDirty = false;
    for (Joint* j : b.joints) refreshJoint(*j);
  }
  if (changes) {
    b.seenLayerChanges = SceneObject::layerChanges();
    // Comes last because the filters depend on the final child lists and objects.
    keepQueryFilters(b);
  }
}

// Puts a body whose shape or mass settings changed into the world again.
void PhysicsWorld::rebuildBody(Rigidbody& rigidbody) {
  auto& b = *impl_;
  Rigidbody* rb = &rigidbody;
  BodyState& s = *rb->state_;
  if (!s.shapeDirty && !s.massDirty) return;
  Transform& t = rb->transform();
  const Vector3 pivot = t.position();
  const Quaternion rot = t.rotation();
  // Bullet sorts a body by its flags when it is added, so it is taken out before its shape, mass
  // or kinematic state changes and added again below.
  if (s.inWorld) b.world.removeRigidBody(s.body.get());
  s.inWorld = false;
  if (s.shapeDirty) {
    const Quaternion inv = inverse(rot);
    struct Part {
      Vector3 position;
      Quaternion rotation;
      float volume;
    };
    std::vector<Part> parts;
    float totalVolume = 0;
    Vector3 weighted{};
    for (Collider* c : s.children) {
      Vector3 p;
      Quaternion q;
      colliderPose(*c, p, q);
      // Poses are taken relative to the pivot first, because the centre of mass is known only
      // after all parts are summed.
      Part part{inv * (p - pivot), inv * q, volumeOf(*c->state_->shape)};
      totalVolume += part.volume;
      weighted += part.position * part.volume;
      parts.push_back(part);
    }
    // A centre set by the user wins; it is in local units and so gets scaled. Otherwise it is the
    // volume-weighted mean: volumes 1 at x = 0 and 3 at x = 4 put it at x = 3.
    if (rb->centerOfMass_) s.com = scale(t.lossyScale(), *rb->centerOfMass_);
    else s.com = totalVolume > 0 ? weighted / totalVolume : Vector3{};
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    compound->setUserPointer(nullptr);
    Vector3 inertia{};
    for (size_t i = 0; i < parts.size(); ++i) {
      Collider* c = s.children[i];
      // Bullet takes a body's origin as its centre of mass, so the children are shifted by it.
      const btTransform local = toBt(parts[i].position - s.com, parts[i].rotation);
      compound->addChildShape(local, c->state_->shape.get());
      c->state_->childIndex = static_cast<int>(i);
      c->state_->localToBody = local;
      // Inertia about the centre of mass: each part's own, turned into the body's
      // axes, plus the parallel-axis term; the off-diagonal part is dropped.
      const float m = totalVolume > 0 ? rb->mass_ * parts[i].volume / totalVolume : 0;
      btVector3 own(0, 0, 0);
      c->state_->shape->calculateLocalInertia(m, own);
      const btMatrix3x3 r(toBt(parts[i].rotation));
      const Vector3 dvec = parts[i].position - s.com;
      for (int k = 0; k < 3; ++k) {
        float sum = 0;
        // Diagonal of the part's inertia after rotation: a quarter turn about z swaps its x and y
        // values.
        for (int j = 0; j < 3; ++j) sum += r[k][j] * r[k][j] * own[j];
        // A part of mass 2 lying 3 units along x from the centre adds 2 * 9 = 18 about y and z,
        // and 2 * (9 - 9) = 0 about x.
        inertia[k] += sum + m * (dvec.sqrLength() - dvec[k] * dvec[k]);
      }
    }
    // A body without colliders has no volume to work from but still needs some inertia to be able
    // to turn.
    if (parts.empty()) inertia = Vector3{0.1f, 0.1f, 0.1f} * rb->mass_;
    s.inertia = rb->inertiaTensor_ ? *rb->inertiaTensor_ : max(inertia, Vector3{1e-6f, 1e-6f, 1e-6f});
    // The body must point at the new compound before the assignment below frees the old one.
    s.body->setCollisionShape(compound.get());
    s.compound = std::move(compound);
    if (!s.children.empty()) {
      // The compound has one surface for the whole body, and the first child's values are used for
      // it.
      s.body->setFriction(s.children[0]->friction_);
      s.body->setRestitution(s.children[0]->bounciness_);
    }
    s.shapeDirty = false;
    // The centre of mass may have moved within the body, so Bullet's transform has to be worked
    // out again from the pivot.
    s.teleport = true;
  }
  // Mass, kinematic flag, gravity, freezing, sleeping.
  btRigidBody& body = *s.body;
  int flags = body.getCollisionFlags();
  if (rb->isKinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // setMassProps with zero mass marks the body static. Writing the flags back afterwards makes
    // it kinematic instead.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setMassProps(std::max(rb->mass_, 1e-6f), toBt(s.inertia));
  }
  body.setCollisionFlags(flags);
  // Has to follow setMassProps, since Bullet turns the acceleration into a force using the current
  // mass.
  body.setGravity(rb->useGravity_ && !rb->isKinematic_ ? toBt(gravity_) : btVector3(0, 0, 0));
  const int fz = rb->constraints_;
  body.setLinearFactor(btVector3(fz & kFreezePositionX ? 0 : 1, fz & kFreezePositionY ? 0 : 1, fz & kFreezePositionZ ? 0 : 1));
  body.setAngularFactor(btVector3(fz & kFreezeRotationX ? 0 : 1, fz & kFreezeRotationY ? 0 : 1, fz & kFreezeRotationZ ? 0 : 1));
  body.updateInertiaTensor();
  if (s.teleport) {
    // A pivot at (5, 0, 0) without rotation and a centre of mass at (0, 1, 0) put the Bullet body
    // at (5, 1, 0). A change of mass alone skips this block and keeps the simulated pose.
    const btTransform wt = toBt(pivot + rot * s.com, rot);
    body.setWorldTransform(wt);
    body.setInterpolationWorldTransform(wt);
    s.rotationStep = 0;
    s.lastPosition = pivot;
    s.lastRotation = rot;
    s.teleport = false;
  }
  b.world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  body.forceActivationState(rb->isKinematic_ || s.jointCount > 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.activate(true);
  s.inWorld = true;
  s.massDirty = false;
}

// Makes the joint in the physics world when its bodies are there, or again when
// its bodies changed.
void PhysicsWorld::refreshJoint(Joint& joint) {
  auto& b = *impl_;
  Joint* j = &joint;
  JointState& js = *j->state_;
  // Stays as it is until addJoint clears the flag.
  if (js.broken) return;
  Rigidbody* rb = j->body();
  Rigidbody* cb = j->connectedBody.get();
  const bool ready = rb && rb->state_->inWorld && (!cb || cb->state_->inWorld);
  js.seenConnected = cb;
  // A spring joint never has a constraint, so for it the matching bodies alone show that it is up
  // to date.
  const bool current = (js.constraint || js.spring) && js.body == rb && js.connected == cb &&
                       js.connectedToWorld == (cb == nullptr) && js.body != nullptr;
  if (current) return;
  if (js.body) dropConstraint(b, *j);
  // The old link is dropped even when no new one can be made yet. A joint from a body to itself is
  // never made.
  if (!ready || rb == cb) return;
  Transform& ta = rb->transform();
  const Vector3 pa = ta.position();
  const Quaternion qa = ta.rotation();
  const Vector3 anchorWorld = ta.transformPoint(j->anchor);
  // Offset from the pivot in the body's axes, with the scale already included because the anchor
  // went through transformPoint.
  js.anchorBody = inverse(qa) * (anchorWorld - pa);
  Vector3 pb{};
  Quaternion qb{};
  if (cb) {
    pb = cb->transform().position();
    qb = cb->transform().rotation();
    if (j->autoConfigureConnectedAnchor) j->connectedAnchor = cb->transform().inverseTransformPoint(anchorWorld);
    js.anchorConnected = inverse(qb) * (cb->transform().transformPoint(j->connectedAnchor) - pb);
  } else {
    // Without a connected body the connected anchor is a point in world space.
    if (j->autoConfigureConnectedAnchor) j->connectedAnchor = anchorWorld;
    js.anchorConnected = j->connectedAnchor;
  }
  ConfigurableJoint* cj = js.configurable;
  js.frame = cj ? jointFrame(cj->axis, cj->secondaryAxis) : Quaternion{};
  js.inverseFrame = inverse(js.frame);
  // The body's rotation as seen from the connected one at the moment of joining.
  js.startRelative = inverse(qb) * qa;
  js.goalKept = false;
  js.body = rb;
  js.connected = cb;
  js.connectedToWorld = cb == nullptr;
  js.force = js.torque = Vector3{};
  js.motorsOn = false;
  // Joined bodies never sleep: a driven chain must keep following its targets.
  for (Rigidbody* r : {rb, cb})
    if (r) {
      // Counted for spring joints too, hence before the return below, so that dropConstraint
      // lowers exactly what was raised here.
      ++r->state_->jointCount;
      if (!r->isKinematic_) r->state_->body->forceActivationState(DISABLE_DEACTIVATION);
    }
  if (js.spring) return;  // our own force, no constraint
  // Bullet measures frames from the centre of mass: an anchor at y = 1 with the centre at y = 0.25
  // gives 0.75.
  const btTransform frameA = toBt(js.anchorBody - rb->state_->com, js.frame);
  btRigidBody& bodyB = cb ? *cb->state_->body : btTypedConstraint::getFixedBody();
  const Vector3 comB = cb ? cb->state_->com : Vector3{};
  // This rotation makes both frames coincide in the world right now, as qb * inverse(qb) * qa *
  // frame equals qa * frame. The joint angles therefore start at zero whatever the poses are.
  const btTransform frameB = toBt(js.anchorConnected - comB, inverse(qb) * qa * js.frame);
  auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*rb->state_->body, bodyB, frameA, frameB, RO_XYZ);
  // Turns a motion into Bullet's pair of bounds. With a limit of 0.5, Locked gives 0 and 0,
  // Limited gives -0.5 and 0.5, and anything else gives 1 and -1.
  auto limits = [](JointMotion m, float lo, float hi, float& outLo, float& outHi) {
    if (m == JointMotion::Locked) outLo = outHi = 0;
    else if (m == JointMotion::Limited) outLo = lo, outHi = hi;
    else outLo = 1, outHi = -1;  // lower above upper: free
  };
  btVector3 linLo, linHi, angLo, angHi;
  if (cj) {
    float lo = 0, hi = 0;
    const float l = std::fabs(cj->linearLimit);
    limits(cj->xMotion, -l, l, lo, hi), linLo.setX(lo), linHi.setX(hi);
    limits(cj->yMotion, -l, l, lo, hi), linLo.setY(lo), linHi.setY(hi);
    limits(cj->zMotion, -l, l, lo, hi), linLo.setZ(lo), linHi.setZ(hi);
    limits(cj->angularXMotion, cj->lowAngularXLimit * kDeg2Rad, cj->highAngularXLimit * kDeg2Rad, lo, hi);
    angLo.setX(lo), angHi.setX(hi);
    // Y is the middle angle of the XYZ order, which is unambiguous only within 90 degrees either
    // way, so a limit of 120 is cut to 89.
    const float y = std::min(std::fabs(cj->angularYLimit), 89.0f) * kDeg2Rad;
    limits(cj->angularYMotion, -y, y, lo, hi), angLo.setY(lo), angHi.setY(hi);
    const float z = std::fabs(cj->angularZLimit) * kDeg2Rad;
    limits(cj->angularZMotion, -z, z, lo, hi), angLo.setZ(lo), angHi.setZ(hi);
  } else {
    // Joints that are not configurable are held rigid on all six axes.
    linLo = linHi = angLo = angHi = btVector3(0, 0, 0);
  }
  c->setLinearLowerLimit(linLo);
  c->setLinearUpperLimit(linHi);
  c->setAngularLowerLimit(angLo);
  c->setAngularUpperLimit(angHi);
  js.feedback = btJointFeedback();
  // Bullet keeps this pointer and writes the forces it applied there, so the feedback lives in the
  // joint's state.
  c->setJointFeedback(&js.feedback);
  c->enableFeedback(true);
  // The second argument turns collision between the two joined bodies off, hence the negation.
  b.world.addConstraint(c.get(), !j->enableCollision);
  // Bullet keeps only a raw pointer; the joint's state owns the constraint, which must be removed
  // from the world before it is reset.
  js.constraint = std::move(c);
}

}  // namespace engine
