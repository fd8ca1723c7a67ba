// The physics step: placements in, forces, Bullet, placements out, messages.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

namespace engine {

using namespace detail;

namespace {

// Advances the physics world by one time step and reports the outcome to components. Transforms
// are copied into Bullet and the spring forces and joint motors are set from them; Bullet then
// steps once and the results go back to the transforms. Contact points are reduced to collider
// pairs sorted by key and compared with the previous step's pairs, which gives the enter, stay and
// exit events. Those events and the joint breaks are queued first and delivered last, so component
// hooks run after the step's own results are complete. The lists in the implementation object are
// refilled each step, except the previous pairs, which carry over.
constexpr float kContactOffset = 0.01f;

// The smaller id goes in the high half, so the order of the arguments does not matter: (7, 3) and
// (3, 7) both give 0x0000000300000007.
uint64_t pairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (uint64_t(a) << 32) | b;
}

// The threshold is on the squared length, so 1e-10 means a shift of about 0.00001 units.
bool moved(Vector3 a, Vector3 b) { return (a - b).sqrLength() > 1e-10f; }
// The absolute value is needed because q and -q are the same rotation. The limit corresponds to a
// turn of about a thousandth of a radian.
bool moved(Quaternion a, Quaternion b) { return std::fabs(dot(a, b)) < 1.0f - 1e-7f; }

// The trigger messages, in the order of their PhysicsEventKind values.
struct TriggerMessage {
  void (Component::*hook)(Collider&);
  uint32_t flag;
  const char* name;
};
constexpr TriggerMessage kTriggerMessages[] = {
    {&Component::onTriggerStay, kHookTriggerStay, "onTriggerStay"},
    {&Component::onTriggerEnter, kHookTriggerEnter, "onTriggerEnter"},
    {&Component::onTriggerExit, kHookTriggerExit, "onTriggerExit"},
};
// The dispatch below uses the event kind as an index into the table, so reordering either one
// would call the wrong hook.
static_assert(static_cast<int>(PhysicsEventKind::TriggerStay) == 0 && static_cast<int>(PhysicsEventKind::TriggerEnter) == 1 &&
              static_cast<int>(PhysicsEventKind::TriggerExit) == 2);

// Slows a body that turns faster than `cap` (rad/s) down to it.
void capAngularSpeed(btRigidBody& body, float cap) {
  const btVector3 w = body.getAngularVelocity();
  // Comparing squares avoids a square root for bodies under the cap, and a body at rest never
  // reaches the division. The axis is kept: 10 rad/s with a cap of 7 is scaled by 0.7.
  if (w.length2() > cap * cap) body.setAngularVelocity(w * (cap / w.length()));
}

// To each component of the object whose class overrides the message (`hook`).
template <typename Call>
void callEach(SceneObject& object, uint32_t hook, const char* what, Call&& call) {
  const auto& list = object.components();
  // Walks by index and reads the size again on each turn, because a hook may add components to the
  // list while it is being walked.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (!(c->hooks() & hook)) continue;
    // An exception from one component is logged and the remaining components still get the
    // message.
    try {
      call(*c);
    } catch (const std::exception& ex) {
      Log::error("Exception in {0}.{1}: {2}", c->debugName(), what, ex.what());
    }
  }
}

// To the collider's object and, when different, its body's object.
template <typename Call>
void deliver(Collider& self, uint32_t hook, const char* what, Call&& call) {
  SceneObject& own = self.object();
  Ref<SceneObject> bodyObject;
  // Looked up before any hook runs, since a hook may destroy the collider and it could not be
  // asked for its body afterwards.
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->object() != &own) bodyObject = Ref<SceneObject>(rb->object());
  Ref<Collider> alive(self);
  callEach(own, hook, what, call);
  // The body's object is told only if both it and the collider outlived the first round of hooks.
  if (SceneObject* o = bodyObject.get(); o && alive) callEach(*o, hook, what, call);
}

}  // namespace

void PhysicsWorld::simulate() { step(world_.time().fixedDeltaTime()); }

void PhysicsWorld::step(float dt) {
  // Also protects the divisions by dt further down.
  if (dt <= 0) return;
  auto& b = *impl_;
  // The walks below go over a few hundred components whose objects, states and Bullet
  // objects lie scattered in memory and are mostly out of cache when the step runs.
  // Each walk asks for the objects a few places ahead, so their cache misses overlap
  // instead of queueing one after another.
  const auto fetchBodiesAhead = [&b](size_t i) {
    // The distances are staged: the component is requested 8 places ahead, its state and transform
    // at 4, the Bullet body at 2. Each stage reads through a pointer that the earlier stage should
    // already have brought in.
    const size_t n = b.bodies.size();
    if (i + 8 < n) __builtin_prefetch(b.bodies[i + 8]);
    if (i + 4 < n) {
      const Rigidbody* r = b.bodies[i + 4];
      __builtin_prefetch(r->state_.get());
      __builtin_prefetch(&r->transform());
    }
    if (i + 2 < n) {
      if (const btRigidBody* body = b.bodies[i + 2]->state_->body.get()) {
        __builtin_prefetch(body);
        __builtin_prefetch(&body->getLinearVelocity());
      }
    }
  };
  const auto fetchMovingAhead = [&b](size_t i) {
    const size_t n = b.moving.size();
    if (i + 4 < n) __builtin_prefetch(b.moving[i + 4]);
    if (i + 2 < n) {
      // No null check is needed here, because a body enters this list only after it was found to
      // be in the world.
      const btRigidBody* body = b.moving[i + 2]->body.get();
      __builtin_prefetch(body);
      __builtin_prefetch(&body->getLinearVelocity());
      __builtin_prefetch(b.moving[i + 2]->placement);
    }
  };
  const auto fetchJointsAhead = [&b](size_t i) {
    const size_t n = b.joints.size();
    if (i + 8 < n) __builtin_prefetch(b.joints[i + 8]);
    if (i + 4 < n) __builtin_prefetch(b.joints[i + 4]->state_.get());
    if (i + 2 < n) {
      const JointState& js = *b.joints[i + 2]->state_;
      if (js.body) __builtin_prefetch(js.body->state_.get());
      if (js.connected) __builtin_prefetch(js.connected->state_.get());
      __builtin_prefetch(js.constraint.get());
    }
  };
  const auto fetchCollidersAhead = [&b](size_t i) {
    const size_t n = b.colliders.size();
    if (i + 8 < n) __builtin_prefetch(b.colliders[i + 8]);
    if (i + 4 < n) __builtin_prefetch(b.colliders[i + 4]->state_.get());
  };
  // A joint whose connectedBody was set to another body is made again.
  for (size_t i = 0; i < b.joints.size(); ++i) {
    fetchJointsAhead(i);
    const Joint* j = b.joints[i];
    const JointState& js = *j->state_;
    // One changed joint is enough to set the flag, so the search stops there. It has to come
    // before flush() so that the change is known by then.
    if (!js.broken && js.seenConnected != j->connectedBody.get()) {
      b.jointsDirty = true;
      break;
    }
  }
  flush();

  // 1. Placements in, and drag.
  b.moving.clear();
  for (size_t i = 0; i < b.bodies.size(); ++i) {
    fetchBodiesAhead(i);
    Rigidbody* rb = b.bodies[i];
    BodyState& s = *rb->state_;
    if (!s.inWorld) continue;
    btRigidBody& body = *s.body;
    Transform& t = rb->transform();
    // These settings are copied next to the Bullet body so that the later passes over the moving
    // bodies need not go back to the component.
    s.kinematic = rb->isKinematic_;
    s.maxAngularVelocity = rb->maxAngularVelocity_;
    s.placement = &t;
    if (!s.kinematic) b.moving.push_back(&s);
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (rb->isKinematic_) {
      // Bullet places a body by its centre of mass, the transform by the object's origin. With the
      // centre of mass at (0, 1, 0), an unrotated object at (5, 0, 0) has its body at (5, 1, 0).
      const btTransform wt = toBt(p + q * s.com, q);
      // The velocity comes from the distance moved since Bullet's last kept placement: 0.1 m in
      // 0.02 s is 5 m/s. The interpolation transform is not overwritten here, because Bullet
      // derives a kinematic body's velocity from the same difference.
      s.preVelocity = fromBt(wt.getOrigin() - body.getInterpolationWorldTransform().getOrigin()) / dt;
      s.preAngularVelocity = Vector3{};
      body.setWorldTransform(wt);
      s.rotationStep = 0;
      s.lastPosition = p;
      s.lastRotation = q;
      continue;
    }
    // The transform differs from what the last step left, so something else moved the body and it
    // is teleported. Setting the interpolation transform too keeps the jump from counting as
    // motion, and the body is woken because a sleeping one would not react to its new
    // surroundings. Its velocity is kept.
    if (moved(p, s.lastPosition) || moved(q, s.lastRotation)) {
      const btTransform wt = toBt(p + q * s.com, q);
      body.setWorldTransform(wt);
      body.setInterpolationWorldTransform(wt);
      body.activate(true);
      s.rotationStep = 0;  // the rotation the last write-back kept is no longer the body's
      s.lastPosition = p;
      s.lastRotation = q;
    }
    // Drag, here while the body is at hand (it reads nothing the other bodies change).
    if (!body.isActive()) continue;
    // Dividing by 1 + drag * dt, rather than multiplying by 1 - drag * dt, keeps the velocity from
    // reversing under a large drag. With drag 2 and dt 0.02 the factor is 1 / 1.04, about 0.96.
    if (rb->drag_ > 0) body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + rb->drag_ * dt)));
    if (rb->angularDrag_ > 0) body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + rb->angularDrag_ * dt)));
  }
  for (size_t i = 0; i < b.colliders.size(); ++i) {
    fetchCollidersAhead(i);
    Collider* c = b.colliders[i];
    ColliderState& s = *c->state_;
    if (!s.object) continue;
    if (s.body) {
      // A trigger riding on a body: placed from the body's placement.
      BodyState& bs = *s.body->state_;
      if (!bs.inWorld) continue;
      const btTransform& wt = bs.body->getWorldTransform();
      // Undoes the centre of mass offset to get the body's origin, which localToBody is relative
      // to. This relies on the body loop above having already placed the bodies.
      const btTransform pivot(wt.getRotation(), wt.getOrigin() - wt.getBasis() * toBt(bs.com));
      s.object->setWorldTransform(pivot * s.localToBody);
      // Without this the broadphase would keep looking for the collider at its old bounds.
      b.world.updateSingleAabb(s.object.get());
      continue;
    }
    const Transform& t = c->transform();
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    // The comparison is with the last placement applied, so very small movements add up until they
    // pass the threshold.
    if (!moved(p, s.lastPosition) && !moved(q, s.lastRotation)) continue;
    s.lastPosition = p;
    s.lastRotation = q;
    // A static collider moved by its placement (a scale change needs refreshShape()).
    Vector3 wp;
    Quaternion wq;
    colliderPose(*c, wp, wq);
    s.object->setWorldTransform(toBt(wp, wq));
    b.world.updateSingleAabb(s.object.get());
  }

  // 2. Drives, springs, the angular cap.
  // A body's rotation as a quaternion, made once a step: most bodies drive one joint
  // and are the connected body of others.
  ++b.steps;
  const auto rotationThisStep = [&b](BodyState& s) {
    if (s.rotationStep != b.steps) {
      s.rotation = fromBt(s.body->getWorldTransform().getRotation());
      s.rotationStep = b.steps;
    }
    return s.rotation;
  };
  b.activeJoints.clear();
  for (size_t i = 0; i < b.joints.size(); ++i) {
    fetchJointsAhead(i);
    Joint* j = b.joints[i];
    JointState& js = *j->state_;
    if (!js.body || js.broken) continue;
    BodyState& sa = *js.body->state_;
    // Recorded before the branches below can skip the joint, so a slack spring or an undriven
    // joint still has its loads checked after the step.
    b.activeJoints.push_back({j, &js, &sa, j->breakForce, j->breakTorque});
    btRigidBody& a = *sa.body;
    btRigidBody* c = js.connected ? js.connected->state_->body.get() : nullptr;
    // A kinematic connected body still contributes its velocity to the spring, but takes no force
    // and adds nothing to the inverse mass.
    const bool cDynamic = c && !c->isStaticOrKinematicObject();
    if (SpringJoint* spring = js.spring) {
      const btTransform& ta = a.getWorldTransform();
      // The stored anchors are relative to the object's origin, hence the subtraction of the
      // centre of mass. Without a connected body, anchorConnected is used directly as a world
      // position.
      const btVector3 pa = ta * toBt(js.anchorBody - sa.com);
      btVector3 pb = toBt(js.anchorConnected);
      if (c) pb = c->getWorldTransform() * toBt(js.anchorConnected - js.connected->state_->com);
      const btVector3 d = pb - pa;
      const float dist = d.length();
      const float lo = std::min(spring->minDistance, spring->maxDistance), hi = std::max(spring->minDistance, spring->maxDistance);
      // There is no force between the two distances. With limits 1 and 3, a length of 4 gives +1
      // (pull), 0.5 gives -0.5 (push) and 2 gives 0. Limits given in the wrong order are swapped
      // above.
      const float stretch = dist > hi ? dist - hi : (dist < lo ? dist - lo : 0.0f);
      js.force = Vector3{};
      // Coinciding anchors have no direction to push along. The force was cleared first, so the
      // break check does not see last step's value.
      if (stretch == 0 || dist < 1e-6f) continue;
      const btVector3 n = d / dist;
      const btVector3 ra = pa - ta.getOrigin();
      btVector3 vrel = -a.getVelocityInLocalPoint(ra);
      // The inverse mass felt at the anchor along n: the linear part plus how easily the body
      // turns when pushed there.
      float w = a.getInvMass() + n.dot((a.getInvInertiaTensorWorld() * ra.cross(n)).cross(ra));
      btVector3 rb2;
      if (c) {
        rb2 = pb - c->getWorldTransform().getOrigin();
        vrel += c->getVelocityInLocalPoint(rb2);
        if (cDynamic) w += c->getInvMass() + n.dot((c->getInvInertiaTensorWorld() * rb2.cross(n)).cross(rb2));
      }
      const float k = std::max(0.0f, spring->spring), damp = std::max(0.0f, spring->damper);
      const float cc = damp + k * dt;
      // The force is solved for the stretch and speed at the end of the step, so a stiff spring
      // does not overshoot and gain energy. With spring 100, no damper, dt 0.02, stretch 1, w 1
      // and bodies at rest, cc is 2 and the force is 100 / 1.04, about 96 instead of 100.
      const float f = (k * stretch + cc * vrel.dot(n)) / (1.0f + cc * dt * w);
      const btVector3 force = n * f;
      // n points from this body to the connected one, so a positive force draws them together.
      // Bullet applies both forces during its step.
      if (!a.isStaticOrKinematicObject()) a.applyForce(force, ra);
      if (cDynamic) c->applyForce(-force, rb2);
      js.force = fromBt(force);
      continue;
    }
    ConfigurableJoint* cj = js.configurable;
    if (!cj || !js.constraint) continue;
    auto& c6 = static_cast<btGeneric6DofSpring2Constraint&>(*js.constraint);
    const bool xDriven = cj->angularXDrive.positionSpring > 0 || cj->angularXDrive.positionDamper > 0;
    const bool yzDriven = cj->angularYZDrive.positionSpring > 0 || cj->angularYZDrive.positionDamper > 0;
    // When the drives have been switched off but motors are still on from an earlier step, the
    // code continues once more so that they get disabled.
    if (!xDriven && !yzDriven && !js.motorsOn) continue;
    const Quaternion qa = rotationThisStep(sa);
    const Quaternion qb = c ? rotationThisStep(*js.connected->state_) : Quaternion{};
    // The goal depends on the target rotation, which seldom changes, so it is rebuilt only when
    // the target's bits differ or no goal is kept.
    if (!js.goalKept || !sameBits(js.goalFor, cj->targetRotation)) {
      js.goal = driveGoal(js.startRelative, js.frame, js.inverseFrame, cj->targetRotation);
      js.goalFor = cj->targetRotation;
      js.goalKept = true;
    }
    const Quaternion goal = qb * js.goal;
    // Turns world vectors into the joint's own frame, so that indices 0, 1 and 2 of the error and
    // the velocity are the joint's axes.
    const Quaternion toFrame = inverse(qa * js.frame);
    btVector3 wRel = a.getAngularVelocity();
    if (c) wRel -= c->getAngularVelocity();
    const Vector3 error = toFrame * rotationError(qa, goal);
    const Vector3 w = toFrame * fromBt(wRel);
    js.motorsOn = false;
    const DriveGains xGains(cj->angularXDrive, dt), yzGains(cj->angularYZDrive, dt);
    for (int axis = 0; axis < 3; ++axis) {
      // Bullet's angle measures the connected frame against this body's frame
      // (the body is constraint body A), the same sense as the error here.
      const DriveRow row = (axis == 0 ? xGains : yzGains).row(error[axis], w[axis], cj->targetAngularVelocity[axis]);
      const bool on = row.maxForce > 0;
      btRotationalLimitMotor2& motor = *c6.getRotationalLimitMotor(axis);
      motor.m_enableMotor = on;
      motor.m_targetVelocity = row.targetVelocity;
      motor.m_maxMotorForce = row.maxForce;
      js.motorsOn = js.motorsOn || on;
    }
  }
  // The angular cap, after the drives and springs, which read the velocities as drag
  // left them.
  for (size_t i = 0; i < b.moving.size(); ++i) {
    fetchMovingAhead(i);
    BodyState& s = *b.moving[i];
    btRigidBody& body = *s.body;
    capAngularSpeed(body, s.maxAngularVelocity);
    // Kept from before the step because the solver changes velocities on impact, and contact
    // messages report the speed at which the colliders met.
    s.preVelocity = fromBt(body.getLinearVelocity());
    s.preAngularVelocity = fromBt(body.getAngularVelocity());
  }

  // 3. Bullet, one step, no substeps.
  b.world.stepSimulation(dt, 0, dt);
  ++b.queryRevision;  // the placements above and Bullet's step moved bodies and colliders

  // 4. Placements out, parents first.
  for (size_t i = 0; i < b.moving.size(); ++i) {
    fetchMovingAhead(i);
    BodyState& s = *b.moving[i];
    btRigidBody& body = *s.body;
    // Capped again, since contacts and joints may have added spin during the step.
    capAngularSpeed(body, s.maxAngularVelocity);
    if (!body.isActive()) continue;
    const btTransform& wt = body.getWorldTransform();
    // The body's rotation as the next step's drives will read it, unless a placement or
    // a teleport changes it first (both clear rotationStep).
    s.rotation = fromBt(wt.getRotation());
    // The counter is raised before the drives read it, so this marks the next step: a value of 41
    // now stores 42, which matches then.
    s.rotationStep = b.steps + 1;
    const Quaternion q = s.rotation.normalized();
    const Vector3 p = fromBt(wt.getOrigin()) - q * s.com;
    Transform& t = *s.placement;
    t.setPositionAndRotation(p, q);
    // Read back from the transform rather than taken from p and q. Conversion through a parent can
    // round the values, and the next step would otherwise take that difference for a teleport.
    s.lastPosition = t.position();
    s.lastRotation = t.rotation();
  }

  // 5. Who touches whom.
  b.touching.clear();
  b.points.clear();
  b.events.clear();
  const int manifolds = b.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = b.dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      // A positive distance is a gap and a negative one is penetration, so shapes up to 0.01 apart
      // already count as touching.
      if (pt.getDistance() > kContactOffset) continue;
      // The index picks out the part of the shape that was hit, because one Bullet body can carry
      // several colliders.
      Collider* ca = colliderOf(m->getBody0(), pt.m_index0);
      Collider* cb = colliderOf(m->getBody1(), pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      const uint64_t key = pairKey(ca->id(), cb->id());
      // Skips repeated points of the same pair cheaply. Repeats that are not adjacent are removed
      // after the sort.
      if (!b.touching.empty() && b.touching.back().key == key && b.touching.back().manifold == m) continue;
      b.touching.push_back({key, ca, cb, m, ca->isTrigger() || cb->isTrigger()});
    }
  }
  // Both the removal of duplicates and the comparison with the previous step need the pairs in key
  // order.
  std::sort(b.touching.begin(), b.touching.end(), [](const TouchingPair& x, const TouchingPair& y) { return x.key < y.key; });
  b.touching.erase(std::unique(b.touching.begin(), b.touching.end(),
                               [](const TouchingPair& x, const TouchingPair& y) { return x.key == y.key; }),
                   b.touching.end());
  auto velocityAt = [](const Collider* c, const btVector3& point) {
    Rigidbody* rb = c->attachedRigidbody();
    if (!rb || !rb->state()->inWorld) return Vector3{};
    const BodyState& s = *rb->state();
    const Vector3 r = fromBt(point - s.body->getWorldTransform().getOrigin());
    // The speed of the body at the contact point: its linear velocity plus the part due to its
    // spin. A collider without a body in the world counts as still.
    return s.preVelocity + cross(s.preAngularVelocity, r);
  };
  // Walks the two sorted lists together. With previous keys 1, 3, 5 and current keys 3, 4, pair 1
  // has ended, 3 continues, 4 is new and 5 is left over as ended. Only trigger pairs report
  // staying and ending.
  size_t prev = 0;
  for (const TouchingPair& pair : b.touching) {
    while (prev < b.previous.size() && b.previous[prev].key < pair.key) {
      if (b.previous[prev].trigger && b.previous[prev].a && b.previous[prev].b)
        b.events.push_back({PhysicsEventKind::TriggerExit, b.previous[prev].a, b.previous[prev].b});
      ++prev;
    }
    const bool wasTouching = prev < b.previous.size() && b.previous[prev].key == pair.key;
    if (wasTouching) ++prev;
    if (pair.trigger) {
      b.events.push_back({wasTouching ? PhysicsEventKind::TriggerStay : PhysicsEventKind::TriggerEnter, pair.a, pair.b});
    } else if (!wasTouching) {
      PhysicsEvent e{PhysicsEventKind::ContactEnter, pair.a, pair.b};
      // The points of all contact events share one list, and an event stores where its own begin
      // and how many there are.
      e.firstPoint = static_cast<uint32_t>(b.points.size());
      const btPersistentManifold* m = pair.manifold;
      Vector3 relative{};
      int used = 0;
      for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        if (pt.getDistance() > kContactOffset) continue;
        // A manifold between bodies with several colliders can hold points of other pairs.
        // Matching a and b in this order also keeps the normals and the sign of the velocity
        // consistent.
        if (colliderOf(m->getBody0(), pt.m_index0) != pair.a || colliderOf(m->getBody1(), pt.m_index1) != pair.b) continue;
        b.points.push_back({fromBt(pt.m_positionWorldOnB), fromBt(pt.m_normalWorldOnB), pt.getDistance()});
        relative += velocityAt(pair.b, pt.m_positionWorldOnB) - velocityAt(pair.a, pt.m_positionWorldOnA);
        ++used;
      }
      e.pointCount = static_cast<uint32_t>(used);
      e.relativeVelocity = used ? relative / static_cast<float>(used) : Vector3{};
      b.events.push_back(e);
    }
  }
  for (; prev < b.previous.size(); ++prev)
    if (b.previous[prev].trigger && b.previous[prev].a && b.previous[prev].b)
      b.events.push_back({PhysicsEventKind::TriggerExit, b.previous[prev].a, b.previous[prev].b});
  // This step's pairs become the previous ones, and the old list's memory is reused for the next
  // step.
  std::swap(b.touching, b.previous);

  // 6. Joint loads and breaks.
  for (size_t i = 0; i < b.activeJoints.size(); ++i) {
    if (i + 4 < b.activeJoints.size()) __builtin_prefetch(b.activeJoints[i + 4].state);
    if (i + 2 < b.activeJoints.size()) __builtin_prefetch(b.activeJoints[i + 2].body->body.get());
    const BulletWorld::ActiveJoint& active = b.activeJoints[i];
    Joint* j = active.joint;
    JointState& js = *active.state;
    if (js.constraint) {
      const btRigidBody& a = *active.body->body;
      const btVector3 anchor = a.getWorldTransform() * toBt(js.anchorBody - active.body->com);
      const btVector3 r = anchor - a.getWorldTransform().getOrigin();
      const btVector3 force = js.feedback.m_appliedForceBodyA;
      // Bullet reports torque about the centre of mass; the joint's load is wanted about its
      // anchor. With r = (1, 0, 0) and force (0, 10, 0), the force alone accounts for (0, 0, 10),
      // so a reported torque of (0, 0, 10) leaves zero.
      const btVector3 torque = js.feedback.m_appliedTorqueBodyA - r.cross(force);
      js.force = fromBt(force);
      js.torque = fromBt(torque);
    }
    // Most joints never break: their loads need no lengths.
    if (active.breakForce == kInfinity && active.breakTorque == kInfinity) continue;
    const float f = js.force.length(), tq = js.torque.length();
    if (f > active.breakForce || tq > active.breakTorque) {
      js.broken = true;
      const float limit = active.breakForce;
      b.events.push_back({PhysicsEventKind::JointBreak, nullptr, nullptr, j, limit});
    }
  }
  for (const PhysicsEvent& e : b.events)
    if (e.kind == PhysicsEventKind::JointBreak && e.joint) {
      Joint& j = *e.joint;
      JointState& js = *j.state_;
      // The constraint must leave the world before it is freed, or Bullet would keep a dangling
      // pointer. This happens before the messages, so hooks find the joint already detached.
      if (js.constraint) b.world.removeConstraint(js.constraint.get());
      js.constraint.reset();
      for (Rigidbody* r : {js.body, js.connected})
        if (r) {
          --r->state_->jointCount;
          // Marked after the joint count drops, so the body is processed again with the new count.
          r->state_->massDirty = true;
          b.bodiesDirty = true;
        }
      js.body = js.connected = nullptr;
    }

  // 7. Messages: trigger stay, trigger enter, trigger exit, contact enter, joint break.
  b.dispatching = true;
  for (PhysicsEventKind kind : {PhysicsEventKind::TriggerStay, PhysicsEventKind::TriggerEnter, PhysicsEventKind::TriggerExit,
                                PhysicsEventKind::ContactEnter, PhysicsEventKind::JointBreak}) {
    // One pass over the queue per kind gives the fixed message order; within a kind, events keep
    // the order in which they were queued.
    for (size_t i = 0; i < b.events.size(); ++i) {
      // The copy keeps the event's values steady while hooks run. The collider and joint pointers
      // are read from the list again where hooks may have changed them in the meantime.
      const PhysicsEvent e = b.events[i];
      if (e.kind != kind) continue;
      switch (kind) {
        case PhysicsEventKind::TriggerStay:
        case PhysicsEventKind::TriggerEnter:
        case PhysicsEventKind::TriggerExit: {
          if (!e.a || !e.b) break;
          const TriggerMessage& m = kTriggerMessages[static_cast<size_t>(kind)];
          Collider* other = e.b;
          deliver(*e.a, m.flag, m.name, [&](Component& c) { (c.*m.hook)(*other); });
          if (b.events[i].a && b.events[i].b) {
            Collider* self = b.events[i].a;
            deliver(*b.events[i].b, m.flag, m.name, [&](Component& c) { (c.*m.hook)(*self); });
          }
          break;
        }
        case PhysicsEventKind::ContactEnter: {
          if (!e.a || !e.b) break;
          // One record is reused for both sides and all contacts, so its contents are valid for a
          // hook only during the call.
          Collision& rec = b.collision;
          for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? b.events[i].a : b.events[i].b;
            Collider* other = side == 0 ? b.events[i].b : b.events[i].a;
            if (!self || !other) break;
            rec.collider = Ref<Collider>(other);
            rec.object = Ref<SceneObject>(other->object());
            rec.rigidbody = Ref<Rigidbody>(other->attachedRigidbody());
            rec.thisCollider = Ref<Collider>(self);
            // Each side receives the other's velocity relative to itself, so the stored b minus a
            // is negated for b.
            rec.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
            rec.contacts.clear();
            for (uint32_t k = 0; k < e.pointCount; ++k) {
              ContactPoint p = b.points[e.firstPoint + k];
              if (side == 1) {
                // With the point at the origin, normal (0, 1, 0) and separation -0.02, the result
                // is (0, -0.02, 0). The point has to be moved before the normal is flipped.
                p.point = p.point + p.normal * p.separation;  // the point on the other (first) collider
                p.normal = -p.normal;
              }
              rec.contacts.push_back(p);
            }
            deliver(*self, kHookCollisionEnter, "onCollisionEnter", [&](Component& c) { c.onCollisionEnter(rec); });
          }
          break;
        }
        case PhysicsEventKind::JointBreak: {
          Joint* j = b.events[i].joint;
          if (!j) break;
          Ref<Joint> alive(j);
          callEach(j->object(), kHookJointBreak, "onJointBreak", [&](Component& c) { c.onJointBreak(e.breakForce); });
          // A hook may already have destroyed the joint, so it is destroyed here only if it still
          // exists.
          if (Joint* still = alive.get()) world_.destroy(*still);
          break;
        }
      }
    }
  }
  b.dispatching = false;
}

}  // namespace engine
