#pragma once
// A chain of capsule parts hanging from a kinematic anchor, each part joined to the
// one above by a ConfigurableJoint with locked linear motion and an angular drive:
// the shape of an active-ragdoll limb. Shared by the joint tests.
#include <cstring>
#include <vector>

#include "physics_test_support.h"

namespace physics_test {

struct Chain {
  std::vector<SceneObject*> parts;  // parts[0] is the kinematic anchor
  std::vector<ConfigurableJoint*> joints;

  // Spring and damper scaled by `strength` (1 = full strength).
  void setStrength(float strength, float spring = 2000, float damper = 100) {
    for (ConfigurableJoint* j : joints) {
      j->angularXDrive = {spring * strength, damper * strength, kInfinity};
      j->angularYZDrive = {spring * strength, damper * strength, kInfinity};
    }
  }
  void setTarget(Quaternion target) {
    for (ConfigurableJoint* j : joints) j->targetRotation = target;
  }
  // Largest angle (degrees) between a part's rotation relative to its parent and `wanted`.
  float worstError(Quaternion wanted) const {
    float worst = 0;
    for (size_t i = 1; i < parts.size(); ++i) {
      const Quaternion rel = inverse(parts[i - 1]->transform().rotation()) * parts[i]->transform().rotation();
      worst = std::max(worst, angle(rel, wanted));
    }
    return worst;
  }
  float fastestSpin() const {
    float fastest = 0;
    for (size_t i = 1; i < parts.size(); ++i)
      fastest = std::max(fastest, parts[i]->getComponent<Rigidbody>()->angularVelocity().length());
    return fastest;
  }
  // Bit-exact hash of every part's placement.
  uint64_t hash() const {
    uint64_t h = 1469598103934665603ull;
    for (SceneObject* p : parts) {
      const Vector3 pos = p->transform().position();
      const Quaternion rot = p->transform().rotation();
      const float values[] = {pos.x, pos.y, pos.z, rot.x, rot.y, rot.z, rot.w};
      for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        h = (h ^ bits) * 1099511628211ull;
      }
    }
    return h;
  }
};

// Parts hang straight down from `top`, each `length` long; the first joined part's
// parent is the kinematic anchor.
inline Chain makeChain(World& world, int parts, Vector3 top, float length = 0.4f) {
  Chain chain;
  SceneObject& anchor = world.createObject("Anchor");
  anchor.transform().setPosition(top);
  anchor.addComponent<SphereCollider>().setRadius(0.05f);
  anchor.addComponent<Rigidbody>().setIsKinematic(true);
  chain.parts.push_back(&anchor);
  for (int i = 0; i < parts; ++i) {
    SceneObject& part = world.createObject("Part" + std::to_string(i));
    part.transform().setPosition(top - Vector3{0, length * (static_cast<float>(i) + 0.5f), 0});
    auto& capsule = part.addComponent<CapsuleCollider>();
    capsule.setRadius(0.08f);
    capsule.setHeight(length);
    Rigidbody& rb = part.addComponent<Rigidbody>();
    rb.setMass(2);
    rb.setMaxAngularVelocity(100);
    auto& joint = part.addComponent<ConfigurableJoint>();
    joint.connectedBody = chain.parts.back()->getComponent<Rigidbody>();
    joint.anchor = {0, length * 0.5f, 0};
    joint.xMotion = joint.yMotion = joint.zMotion = JointMotion::Locked;
    chain.parts.push_back(&part);
    chain.joints.push_back(&joint);
  }
  return chain;
}

}  // namespace physics_test
