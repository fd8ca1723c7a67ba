/*
 * Answers ray and overlap queries against a world's Bullet objects and holds the process-wide
 * physics settings. Each query first flushes the PhysicsWorld, so that pending changes reach
 * Bullet and the filter data, then gathers objects from the broadphase, filters them by layer and
 * trigger choice, and tests the survivors through a callback that turns Bullet results into
 * colliders. First-hit rays also go through a small cache tied to the query revision. The layer
 * matrix, its revision and the default gravity are shared by all worlds, while ignored collider
 * pairs are stored on the colliders themselves.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace detail;

bool Physics::queriesHitTriggers = true;

namespace {

// Bit j of matrix[i] is set when layers i and j may collide. The matrix is kept symmetric, so
// reading one row is enough, and it starts with every pair allowed.
struct Settings {
  std::array<uint32_t, 32> matrix;
  // Raised whenever the matrix is edited, so a reader that remembers the last number it saw can
  // tell that its copy is stale.
  uint64_t revision = 0;
  Vector3 gravity{0, -9.81f, 0};
  Settings() { matrix.fill(0xffffffffu); }
};
Settings& settings() {
  static Settings s;
  return s;
}

// Rays are cut at this length: Bullet works in fractions of the ray, and a longer
// ray would lose the precision of the hit distance.
constexpr float kLongestRay = 1e5f;

bool hitsTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

// The flush must come before any query work: objectMayPass trusts the layer bits and trigger flags
// it keeps, and the ray cache trusts the revision it raises. Returns null when the world has no
// physics.
PhysicsWorld* physicsOf(World& world) {
  PhysicsWorld* p = world.system<PhysicsWorld>();
  if (p) p->flush();
  return p;
}

// queryAccepts for the object's one collider, from what the last flush kept of it.
bool objectMayPass(btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
  // This is a cheap first filter. A true result for a body with several colliders is only
  // provisional, so the callbacks repeat the check on the collider actually hit.
  auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* info = o ? static_cast<const ObjectInfo*>(o->getUserPointer()) : nullptr;
  if (!info) return false;
  if (!info->single) return true;  // a body with several colliders: each is checked on its own
  return queryAccepts(info->layerBit, info->trigger, mask, triggers);
}

// Works in two modes. With `all` null it keeps the nearest hit in `best` and shortens the ray as
// it goes; with a list it appends each accepted hit and leaves the closest fraction alone, so that
// farther objects are still tested.
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(Vector3 from, Vector3 dir, float length, uint32_t mask, bool triggers, std::vector<RaycastHit>* all)
      : from(from), dir(dir), length(length), mask(mask), triggers(triggers), all(all) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return objectMayPass(proxy, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a body's compound shape Bullet passes the child index in m_triangleIndex; -1 stands for
    // a hit without shape info.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = colliderOf(r.m_collisionObject, child);
    // Returning the unchanged fraction makes a filtered hit transparent: the ray is not shortened,
    // and a collider behind it can still be found.
    if (!c || !queryAccepts(*c, mask, triggers)) return m_closestHitFraction;
    RaycastHit hit;
    // Fractions refer to the cut ray, not to the caller's maxDistance: 0.25 on a 40 m ray gives 10
    // m.
    hit.distance = r.m_hitFraction * length;
    hit.point = from + dir * hit.distance;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.normal = fromBt(n).normalized();
    hit.collider = Ref<Collider>(c);
    hit.rigidbody = Ref<Rigidbody>(c->attachedRigidbody());
    m_collisionObject = r.m_collisionObject;
    if (all) {
      all->push_back(std::move(hit));
      return m_closestHitFraction;  // keep going to the end of the ray
    }
    // No comparison is needed before replacing `best`, since the tests only report fractions below
    // m_closestHitFraction, which shrinks with each accepted hit.
    m_closestHitFraction = r.m_hitFraction;
    best = std::move(hit);
    return r.m_hitFraction;
  }
  Vector3 from, dir;
  float length;
  uint32_t mask;
  bool triggers;
  std::vector<RaycastHit>* all;
  std::optional<RaycastHit> best;
};

// Collects the objects whose broadphase boxes a ray crosses, in the broadphase's order
// (the objects and the order Bullet's own ray test visits).
struct RayCandidates : btBroadphaseRayCallback {
  // Fills the fields the broadphase's ray test reads. A zero direction component gets a huge
  // inverse instead of a division by zero. As dir has unit length, m_lambda_max is the ray's
  // length: from the origin to (0, 0, 20) it is 20.
  RayCandidates(const btVector3& from, const btVector3& to, std::vector<std::pair<btScalar, btCollisionObject*>>& out)
      : out(out) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // The zero is a placeholder: firstHit replaces it with the real entry fraction, and raycastAll
    // does not use it.
    out.emplace_back(btScalar(0), static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<std::pair<btScalar, btCollisionObject*>>& out;
};

// Where the ray from `from` along `delta` (fraction 0 to 1) enters the box, or 0 when
// it starts inside.
btScalar entryFraction(const btVector3& from, const btVector3& delta, const btVector3& lo, const btVector3& hi) {
  // The latest of the per-axis entries, clamped at 0. With from.x = 0, delta.x = 10 and a box from
  // 4 to 6, x gives 0.4 and 0.6, so the entry is 0.4. A miss is not detected; the result only
  // orders candidates whose broadphase boxes the ray already crossed.
  btScalar enter = 0;
  for (int i = 0; i < 3; ++i) {
    if (delta[i] == btScalar(0)) continue;
    const btScalar a = (lo[i] - from[i]) / delta[i], b = (hi[i] - from[i]) / delta[i];
    enter = std::max(enter, std::min(a, b));
  }
  return enter;
}

// A ray against a box collider of its own (a static box or a trigger box), solved
// exactly: Bullet's general convex cast iterates towards the surface and stops up to
// about a centimetre before it, at many times the cost. Returns false when the object
// is not such a box or the ray starts inside it; Bullet's own test handles those.
bool rayTestBox(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                btCollisionWorld::RayResultCallback& cb) {
  // Only an object whose whole shape is a box qualifies. A box inside a body's compound has the
  // compound's shape type here and goes to Bullet's test.
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
  const btTransform& pose = object.getWorldTransform();
  // The ray is moved into the box's frame, where the faces lie at plus and minus `half`. The
  // transpose of a rotation is its inverse, and since lengths are kept, fractions found here also
  // hold in world space.
  const btVector3 origin = pose.invXform(from);
  const btVector3 delta = pose.getBasis().transpose() * (to - from);
  if (std::fabs(origin.x()) <= half.x() && std::fabs(origin.y()) <= half.y() && std::fabs(origin.z()) <= half.z())
    return false;
  // Slabs: the ray enters the box at the latest of the three entries.
  btScalar enter = 0, leave = 1;
  // Example: half 1, origin (-5, 0, 0) and delta (10, 0, 0) give near 0.4 and far 0.6 on x, so
  // enter is 0.4, axis is 0 and the normal is (-1, 0, 0).
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (delta[i] == btScalar(0)) {
      if (std::fabs(origin[i]) > half[i]) return true;  // parallel and outside: no hit
      continue;
    }
    btScalar near = (-half[i] - origin[i]) / delta[i], far = (half[i] - origin[i]) / delta[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      axis = i;
    }
    leave = std::min(leave, far);
    // True here means the question is settled with no hit, so the caller must not fall back to
    // Bullet. The slab intervals no longer overlap, or the box lies behind the start or beyond the
    // end.
    if (enter > leave) return true;
  }
  // Drops a hit that is no nearer than the one already known. In the collect-all mode the closest
  // fraction stays at 1, so a box first touched exactly at the ray's end is not reported.
  if (axis < 0 || !(enter < cb.m_closestHitFraction)) return true;
  btVector3 normal(0, 0, 0);
  // The normal belongs to the face the ray came in through and points against the ray's travel on
  // that axis.
  normal[axis] = delta[axis] > 0 ? btScalar(-1) : btScalar(1);
  btCollisionWorld::LocalRayResult hit(&object, nullptr, pose.getBasis() * normal, enter);
  // The normal was already rotated by the box's basis, so the flag keeps the callback from
  // rotating it a second time.
  cb.addSingleResult(hit, true);
  return true;
}

// One object against the ray: boxes of their own exactly, everything else by Bullet.
void rayTestObject(const btVector3& from, const btVector3& to, btCollisionObject& object,
                   btCollisionWorld::RayResultCallback& cb) {
  if (rayTestBox(from, to, object, cb)) return;
  btTransform fromTransform = btTransform::getIdentity(), toTransform = btTransform::getIdentity();
  fromTransform.setOrigin(from);
  toTransform.setOrigin(to);
  btCollisionWorld::rayTestSingle(fromTransform, toTransform, &object, object.getCollisionShape(), object.getWorldTransform(), cb);
}

// Gathers each overlapping collider once, in the order of its first accepted contact.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject* query, uint32_t mask, bool triggers) : query(query), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != query && objectMayPass(proxy, mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points where the shapes are merely near each other. A positive distance
    // is a gap; zero, an exact touch, counts as overlap.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the probe as either side of the contact, so the other side's wrapper and
    // index have to be picked together.
    const bool firstIsQuery = w0->getCollisionObject() == query;
    const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
    const int index = firstIsQuery ? index1 : index0;
    // An object with one collider needs no further lookup. For a compound, the child shape's user
    // pointer is tried next, and the contact index is the last resort.
    Collider* c = singleColliderOf(other->getCollisionObject());
    if (!c) c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (!c) c = colliderOf(other->getCollisionObject(), index);
    if (!c || !queryAccepts(*c, mask, triggers)) return 0;
    // A shape pair can produce several contact points, so a collider may arrive here more than
    // once.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* query;
  uint32_t mask;
  bool triggers;
  std::vector<Collider*> found;
};

std::vector<Collider*> overlap(World& world, btCollisionShape& shape, Vector3 center, Quaternion rotation, uint32_t mask,
                               QueryTriggerInteraction q) {
  PhysicsWorld* p = physicsOf(world);
  if (!p) return {};
  // The probe lives only for this call and is never added to the world, so it cannot disturb the
  // simulation or other queries.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(toBt(center, rotation.normalized()));
  OverlapCallback cb(&probe, mask, hitsTriggers(q));
  p->bullet().world.contactTest(&probe, cb);
  return std::move(cb.found);
}

// The nearest hit along a ray (`dir` of unit length).
std::optional<RaycastHit> firstHit(BulletWorld& b, Vector3 origin, Vector3 dir, float maxDistance, uint32_t layerMask,
                                   bool withTriggers) {
  const float length = std::min(maxDistance, kLongestRay);
  const Vector3 to = origin + dir * length;
  RayCallback cb(origin, dir, length, layerMask, withTriggers, nullptr);
  // Bullet's ray test on the same objects, nearest box first: once the closest hit so
  // far lies before the next box, nothing further can be closer, so the rest are left
  // untested. Boxes the ray enters at the same point keep the broadphase's order.
  auto& candidates = b.rayCandidates;
  candidates.clear();
  const btVector3 from = toBt(origin), end = toBt(to), delta = end - from;
  RayCandidates collect(from, end, candidates);
  b.world.getBroadphase()->rayTest(from, end, collect);
  // Filters and compacts in place: `kept` never runs ahead of the entry being read, so no unread
  // candidate is overwritten.
  size_t kept = 0;
  for (auto& [entry, object] : candidates) {
    if (!cb.needsCollision(object->getBroadphaseHandle())) continue;
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    candidates[kept++] = {entryFraction(from, delta, lo, hi), object};
  }
  candidates.resize(kept);
  // An insertion sort that swaps only on a strictly smaller entry, which is what keeps equal
  // entries in their original order.
  for (size_t i = 1; i < candidates.size(); ++i)
    for (size_t k = i; k > 0 && candidates[k].first < candidates[k - 1].first; --k) std::swap(candidates[k], candidates[k - 1]);
  // A convex cast may report its hit up to about a centimetre before the surface.
  const btScalar slack = btScalar(0.05) / length;
  // The slack is 5 cm expressed as a fraction. On a 10 m ray it is 0.005, so after a hit at 0.400
  // boxes entered up to 0.405 are still tested. A hit at fraction 0 ends the loop at once, as
  // nothing can be nearer.
  for (const auto& [entry, object] : candidates) {
    if (cb.m_closestHitFraction == btScalar(0) || entry > cb.m_closestHitFraction + slack) break;
    rayTestObject(from, end, *object, cb);
  }
  return std::move(cb.best);
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(World& world, Vector3 origin, Vector3 direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* p = physicsOf(world);
  const Vector3 dir = direction.normalized();
  // The negated comparison also turns away a NaN distance. Past this point the length is above
  // zero, which firstHit needs when it divides by it.
  if (!p || dir == Vector3::zero() || !(maxDistance > 0)) return std::nullopt;
  BulletWorld& b = p->bullet();
  // The trigger choice is resolved before the cache lookup, so changing queriesHitTriggers cannot
  // bring back a result found under the old setting.
  const bool withTriggers = hitsTriggers(triggers);
  for (const BulletWorld::KeptRay& kept : b.keptRays)
    if (kept.revision == b.queryRevision && kept.layerMask == layerMask && kept.triggers == withTriggers &&
        sameBits(kept.origin, origin) && sameBits(kept.direction, direction) && sameBits(kept.maxDistance, maxDistance))
      return kept.hit;
  // Slots are overwritten in turn: with four of them, the fifth new ray replaces the first.
  BulletWorld::KeptRay& kept = b.keptRays[b.nextKeptRay];
  b.nextKeptRay = (b.nextKeptRay + 1) % b.keptRays.size();
  // The key holds the caller's raw direction, while the cast uses the normalised one. A miss is
  // kept too, as an empty hit, so repeated misses are also answered from the cache.
  kept = {origin, direction, maxDistance, layerMask, withTriggers, b.queryRevision,
          firstHit(b, origin, dir, maxDistance, layerMask, withTriggers)};
  return kept.hit;
}

// Hits come back in the order the objects were visited, not by distance; a caller who needs the
// nearest first has to sort them. Results are not cached.
std::vector<RaycastHit> Physics::raycastAll(World& world, Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  PhysicsWorld* p = physicsOf(world);
  const Vector3 dir = direction.normalized();
  if (!p || dir == Vector3::zero() || !(maxDistance > 0)) return hits;
  const float length = std::min(maxDistance, kLongestRay);
  RayCallback cb(origin, dir, length, layerMask, hitsTriggers(triggers), &hits);
  // The objects and order of Bullet's own ray test, with the same exact box test as
  // the first-hit query, so both report the same hits.
  BulletWorld& b = p->bullet();
  // This buffer is shared with firstHit on the same world, so no other ray may be cast there while
  // the loop below runs.
  auto& candidates = b.rayCandidates;
  candidates.clear();
  const btVector3 from = toBt(origin), end = toBt(origin + dir * length);
  RayCandidates collect(from, end, candidates);
  b.world.getBroadphase()->rayTest(from, end, collect);
  for (const auto& [entry, object] : candidates)
    if (cb.needsCollision(object->getBroadphaseHandle())) rayTestObject(from, end, *object, cb);
  return hits;
}

std::vector<Collider*> Physics::overlapSphere(World& world, Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  // A zero or negative radius becomes 0.1 mm, which makes the query act almost like a point test.
  btSphereShape shape(std::max(radius, 1e-4f));
  return overlap(world, shape, center, Quaternion{}, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapBox(World& world, Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Negative extents count by their size, and a flat side gets a half thickness of 0.1 mm so that
  // the box never degenerates.
  const Vector3 h{std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                  std::max(std::fabs(halfExtents.z), 1e-4f)};
  btBoxShape shape(toBt(h));
  shape.setMargin(0);
  return overlap(world, shape, center, rotation, layerMask, triggers);
}

Vector3 Physics::gravity(World& world) {
  PhysicsWorld* p = world.system<PhysicsWorld>();
  return p ? p->gravity() : settings().gravity;
}
// Changes this world only. The default gravity stays as it is, and without a physics world the
// call has no effect.
void Physics::setGravity(World& world, Vector3 g) {
  if (PhysicsWorld* p = world.system<PhysicsWorld>()) p->setGravity(g);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  // Besides catching bad input, this keeps the shifts below within 32 bits.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Log::warning("Physics.ignoreLayerCollision: layer out of range ({0}, {1})", a, b);
    return;
  }
  auto& m = settings().matrix;
  const uint32_t bitA = 1u << a, bitB = 1u << b;
  // Both rows are edited to keep the matrix symmetric. Ignoring layers 3 and 5 clears bit 5 (0x20)
  // in row 3 and bit 3 (0x08) in row 5.
  if (ignore) {
    m[size_t(a)] &= ~bitB;
    m[size_t(b)] &= ~bitA;
  } else {
    m[size_t(a)] |= bitB;
    m[size_t(b)] |= bitA;
  }
  ++settings().revision;
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return !(settings().matrix[size_t(a)] & (1u << b));
}

// An out-of-range layer wraps instead of failing: 33 reads row 1 and -1 reads row 31.
uint32_t Physics::collisionMask(int layer) { return settings().matrix[size_t(layer & 31)]; }

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  // Keeps each id list sorted and free of duplicates, which the binary search in
  // getIgnoreCollision depends on. Repeating a call with the same flag changes nothing.
  auto edit = [ignore](std::vector<uint32_t>& list, uint32_t id) {
    auto it = std::lower_bound(list.begin(), list.end(), id);
    const bool present = it != list.end() && *it == id;
    if (ignore && !present) list.insert(it, id);
    if (!ignore && present) list.erase(it);
  };
  edit(a.ignored_, b.id());
  edit(b.ignored_, a.id());
  // Contacts are dropped only when the pair becomes ignored; allowing it again just removes the
  // ids from both lists.
  if (ignore) {
    if (a.physics_) a.physics_->forgetContacts(a, b);
  }
}

bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) {
  // Looking in one list is enough, because ignoreCollision always edits both.
  return std::binary_search(a.ignored_.begin(), a.ignored_.end(), b.id());
}

uint64_t Physics::layerMatrixRevision() { return settings().revision; }
Vector3 Physics::defaultGravity() { return settings().gravity; }

void Physics::resetSettings() {
  settings().matrix.fill(0xffffffffu);
  settings().gravity = {0, -9.81f, 0};
  // The revision goes up rather than back to zero, so a number remembered from before the reset
  // cannot match again.
  ++settings().revision;
  queriesHitTriggers = true;
}

// Absent or wrongly shaped entries leave the current values in place. Listed layer pairs are only
// added to those already ignored; nothing here allows a pair again.
void Physics::applyProjectSettings(const Json& root) {
  if (!root.is_object() || !root.contains("physics")) return;
  const Json& p = root["physics"];
  if (!p.is_object()) return;
  if (p.contains("gravity") && p["gravity"].is_array() && p["gravity"].size() == 3)
    settings().gravity = {p["gravity"][0].get<float>(), p["gravity"][1].get<float>(), p["gravity"][2].get<float>()};
  if (p.contains("queriesHitTriggers") && p["queriesHitTriggers"].is_boolean()) queriesHitTriggers = p["queriesHitTriggers"].get<bool>();
  if (p.contains("ignoreLayerCollisions") && p["ignoreLayerCollisions"].is_array()) {
    for (const Json& pair : p["ignoreLayerCollisions"]) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) continue;
      const int a = Layers::nameToLayer(pair[0].get<std::string>());
      const int b = Layers::nameToLayer(pair[1].get<std::string>());
      // A negative index marks a name that is not a layer. The pair is skipped with a warning and
      // the rest of the list still applies.
      if (a < 0 || b < 0) {
        Log::warning("ProjectSettings.json: physics.ignoreLayerCollisions names an unknown layer");
        continue;
      }
      ignoreLayerCollision(a, b, true);
    }
  }
}

}  // namespace engine
