/*
 * Builds a world with a fixed time step and physics installed, places simple boxes in it, and logs
 * physics messages as text that tests can count. A test class inherits the fixture, adds objects
 * through its helpers, attaches a listener to those it watches, advances the world and then reads
 * the journal. Listeners attached this way share one journal, so entries from several objects
 * stand in order of arrival. The Physics settings are static and outlive a world, hence the reset
 * before and after each fixture.
 */
#pragma once
// Small real physics scenes for the physics tests: a world with the physics system,
// one physics step per frame, and a component that records physics messages.
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"

namespace physics_test {

using namespace engine;

// Writes "<label>.<message>:<other object>" for every physics message it receives.
class Listener : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;
  std::vector<Collision> collisions;
  // Negative until a joint breaks, which tells "no break yet" from a reported force.
  float lastBreakForce = -1;
  void note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
  void onTriggerEnter(Collider& other) override { note("enter:" + other.object().name()); }
  void onTriggerStay(Collider& other) override { note("stay:" + other.object().name()); }
  void onTriggerExit(Collider& other) override { note("exit:" + other.object().name()); }
  void onCollisionEnter(const Collision& c) override {
    // Logged as "contact", not "enter", so count() keeps collisions apart from triggers.
    note("contact:" + c.object->name());
    collisions.push_back(c);
  }
  void onJointBreak(float force) override {
    lastBreakForce = force;
    note("break");
  }
};

class PhysicsFixture {
 public:
  PhysicsFixture() : world(settings()), physics(installPhysics(world)) {}
  ~PhysicsFixture() { Physics::resetSettings(); }

  // Its result is an argument to World's constructor, so types are registered and settings reset
  // before the world exists.
  static WorldSettings settings() {
    registerPhysicsTypes();
    Physics::resetSettings();
    WorldSettings s;
    s.fixedDeltaTime = 0.01f;
    return s;
  }

  // Runs `count` frames of exactly one physics step each.
  void steps(int count) {
    // Must equal fixedDeltaTime in settings(), or a frame no longer makes exactly one step.
    for (int i = 0; i < count; ++i) world.runFrame(0.01f);
  }

  SceneObject& ground(float y = 0) {
    SceneObject& o = world.createObject("Ground");
    // Centred half the 1 m thickness below y, which puts the top face at y.
    o.transform().setPosition({0, y - 0.5f, 0});
    o.addComponent<BoxCollider>().setSize({100, 1, 100});
    return o;
  }

  SceneObject& box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, float mass = 1) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>().setSize(size);
    o.addComponent<Rigidbody>().setMass(mass);
    return o;
  }

  SceneObject& staticBox(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
  }

  Listener& listen(SceneObject& o, const std::string& label) {
    auto& l = o.addComponent<Listener>();
    l.journal = &journal;
    l.label = label;
    return l;
  }

  size_t count(const std::string& entry) const { return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry)); }

  // Must stay declared before physics, whose initializer uses it.
  World world;
  PhysicsWorld& physics;
  std::vector<std::string> journal;
};

}  // namespace physics_test
