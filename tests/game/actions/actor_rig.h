#pragma once
// A real physics world with a floor and a small character for the actor tests: a root
// "Hero" on layer "Character" with a body (no gravity), a torso one unit up, the two
// foot end points below a nested leg hierarchy, an "AimingLocator" and an aim solver.
#include <string>

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ik/aim_ik.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace game::test {

inline int CharacterLayer() {
  if (engine::Layers::nameToLayer("Character") < 0) engine::Layers::setName(8, "Character");
  return engine::Layers::nameToLayer("Character");
}

struct ActorRig {
  static engine::WorldSettings Settings() {
    engine::registerPhysicsTypes();
    engine::Physics::resetSettings();
    engine::WorldSettings s;
    s.fixedDeltaTime = 0.01f;
    return s;
  }

  ActorRig() : world(Settings()), physics(engine::installPhysics(world)) {
    const int layer = CharacterLayer();
    hero = &world.createObject("Hero");
    hero->setLayer(layer);
    body = &hero->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    hero->addComponent<engine::SphereCollider>().setRadius(0.3f);
    torso = &world.createObject("Torso", hero);
    torso->transform().setLocalPosition({0, 1, 0});
    aim = &torso->addComponent<engine::AimIK>();
    aim->setEnabled(false);
    engine::SceneObject& hips = world.createObject("Hips", hero);
    engine::SceneObject& leftLeg = world.createObject("Left Leg", &hips);
    engine::SceneObject& rightLeg = world.createObject("Right Leg", &hips);
    leftFoot = &world.createObject("Left Leg_end", &leftLeg).transform();
    rightFoot = &world.createObject("Right Leg_end", &rightLeg).transform();
    leftFoot->setLocalPosition({-0.2f, 0, 0});
    rightFoot->setLocalPosition({0.2f, 0, 0});
    aimingLocator = &world.createObject("AimingLocator", hero);
  }
  ~ActorRig() { engine::Physics::resetSettings(); }

  // A static box whose top face is at `top`, covering x in [minX, maxX] and z in [-10, 10].
  engine::SceneObject& Floor(float top = 0, float minX = -10, float maxX = 10, const std::string& name = "Floor") {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition({(minX + maxX) / 2, top - 0.5f, 0});
    o.addComponent<engine::BoxCollider>().setSize({maxX - minX, 1, 20});
    return o;
  }
  // A static sphere on a layer.
  engine::SceneObject& Ball(const std::string& name, engine::Vector3 position, int layer, float radius = 0.25f) {
    engine::SceneObject& o = world.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.addComponent<engine::SphereCollider>().setRadius(radius);
    return o;
  }
  // Places the root so that both feet are `height` above y = 0.
  void FeetAt(float height, float x = 0) { hero->transform().setPosition({x, height, 0}); }

  engine::World world;
  engine::PhysicsWorld& physics;
  engine::SceneObject* hero = nullptr;
  engine::SceneObject* torso = nullptr;
  engine::SceneObject* aimingLocator = nullptr;
  engine::Transform* leftFoot = nullptr;
  engine::Transform* rightFoot = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::AimIK* aim = nullptr;
};

}  // namespace game::test
