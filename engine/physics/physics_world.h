#pragma once
// The physics system of a World, on a single-threaded Bullet dynamics world.
//
// Each physics step (the simulate phase, after the components' fixedUpdate):
//   1. colliders, bodies and joints made, changed or removed since the last step
//      are brought into the physics world;
//   2. kinematic bodies take their placement; a dynamic body whose placement was
//      written since physics last wrote it is teleported there; moved static
//      colliders follow;
//   3. drag, joint drives and springs apply; the angular speed cap applies;
//   4. Bullet steps once by the fixed step (no substeps);
//   5. dynamic bodies write their placement (parents before children);
//   6. trigger stay, trigger enter, trigger exit, contact enter and joint break
//      messages go out, to the components of the collider's object and of its
//      body's object, enabled or not.
// Nothing is allocated per step once the scene is steady.
#include <memory>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/math/math.h"

namespace engine {

class World;
class Rigidbody;
class Collider;
class Joint;
namespace detail {
struct BulletWorld;
}

class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  int order() const override { return -100; }
  void simulate() override;

  World& world() const { return world_; }
  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 metresPerSecondSquared);
  // Steps the physics by `dt` outside the frame loop (tests, tools).
  void step(float dt);
  // Brings pending changes into the physics world (queries call it). Looks only at
  // what changed: with nothing pending it costs a few flag checks.
  void flush();

  // Statistics for tests and benchmarks.
  size_t bodyCount() const;
  size_t colliderCount() const;
  size_t jointCount() const;

  // Implementation access for the module's own sources.
  detail::BulletWorld& bullet() const { return *impl_; }

  // Called by the components.
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void bodyChanged(Rigidbody& body);  // kinematic, mass, freeze flags, centre of mass
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);  // shape, trigger flag, material
  void addJoint(Joint& joint);
  void removeJoint(Joint& joint);
  // Drops the contacts between the two colliders' objects so that a new ignore rule
  // takes effect at once.
  void forgetContacts(Collider& a, Collider& b);
  void forgetAllContacts();

 private:
  void rebuildBody(Rigidbody& rigidbody);
  void refreshJoint(Joint& joint);

  World& world_;
  Vector3 gravity_{0, -9.81f, 0};
  std::unique_ptr<detail::BulletWorld> impl_;
};

// Adds the physics system to `world` (once; later calls return the same system).
PhysicsWorld& installPhysics(World& world);

}  // namespace engine
