/*
 * Sits between an actor component and the rig, with traffic going two ways. Getters hand out the
 * rig's live objects, so a turn or a velocity that a component sets through the hub can be read
 * back from the rig. Setters for parameters, triggers and move vectors end in public containers
 * that the test inspects, and nothing recorded there moves the character. The rig has to be fully
 * built before the hub and must outlive it.
 */
#pragma once
// A small character hub over an ActorRig for the actor tests: the placement, body,
// aim solver, torso and "AimingLocator" are the rig's real objects; animation
// parameters and move vectors are recorded; attributes come from a map. Operations
// the actor's components never use do nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actor_rig.h"
#include "engine/core/ref.h"
#include "game/composition/simple_locator.h"
#include "game/puppet/i_player_control.h"

namespace game::test {

// Referable like a real hub (a component): the actor watches the hub's own life.
class TestHub : public engine::Referable, public IPlayerControl {
 public:
  // Adds the locator component to the rig's object, which owns it; the hub keeps a plain pointer.
  // A second hub on the same rig would add a second locator.
  explicit TestHub(ActorRig& r) : rig(r) {
    locator = &rig.aimingLocator->addComponent<SimpleLocator>();
  }

  ICollisionControl* collisionControl() const override { return nullptr; }
  engine::Transform& transform() const override { return rig.hero->transform(); }
  // Null unless a test sets the override.
  engine::Animator* animator() const override { return animatorOverride; }
  engine::Rigidbody* rigidBody() const override { return rig.body; }
  engine::AimIK* aimIK() const override { return rig.aim; }
  IActor* actor() const override { return nullptr; }
  engine::Vector3 GetViewVector() const override { return rig.hero->transform().forward(); }

  engine::Vector3 Velocity() const override { return rig.body->velocity(); }
  // Keeps the latest value for each name, so a missing entry means that the parameter was never
  // written. SetFloat and SetInteger work alike.
  void SetBool(std::string_view name, bool value) override { bools[std::string(name)] = value; }
  void SetFloat(std::string_view name, float value) override { floats[std::string(name)] = value; }
  void SetInteger(std::string_view name, int value) override { integers[std::string(name)] = value; }
  // Triggers are kept as a list in call order, repeats included, since a trigger has no value to
  // overwrite.
  void SetTrigger(std::string_view name) override { triggers.emplace_back(name); }
  // Records the vector without steering, so the tests can count the calls and check each one.
  void SetMoveVector(engine::Vector2 moveVector) override { moveVectors.push_back(moveVector); }
  // Does not give back what SetMoveVector recorded.
  engine::Vector3 GetMoveVector() const override { return {}; }
  void PlayState(std::string_view) override {}
  void SetPhysicalState(const std::shared_ptr<CharacterMovementState>&) override {}
  void SetRagdollAnimatorEnabled(bool) override {}
  void IgnoreCollision(engine::Collider&, bool) override {}
  void SetRagdollActive(bool) override {}
  void SetDraggable(bool) override {}
  void KnockOut(float) override {}
  void GetUp() override {}
  void SetMaintainHeight(bool) override {}
  engine::Transform* GetSocket(std::string_view) const override { return nullptr; }
  // Knows a single name and compares it exactly; other names give an empty optional.
  std::optional<ServiceLocator> GetServiceLocator(std::string_view name) const override {
    if (name != "AimingLocator") return std::nullopt;
    return ServiceLocator{"AimingLocator", locator};
  }
  // The torso is one unit above the root, so with the hero at the origin the centre is (0, 1, 0).
  engine::Vector3 GetBodyCenter() const override { return rig.torso->transform().position(); }
  engine::Transform* GetBodyTransform() const override { return &rig.torso->transform(); }
  void SetBodyCenter(engine::Vector3) override {}
  void AttachHandTo(AttachedHand, engine::Rigidbody*) override {}
  engine::Rigidbody* GetConnectedBody(AttachedHand) const override { return nullptr; }
  bool IsConnected(AttachedHand) const override { return false; }
  void SetAttachEnabled(bool) override {}
  void SetBreakForce(float) override {}
  void SetBreakTorque(float) override {}
  void CarryItem(UpperBodySide, ICarriable*, CarryMotionType) override {}
  void DropItem(UpperBodySide) override {}
  ICarriable* IsCarrying(UpperBodySide) const override { return nullptr; }
  std::vector<ICarriable*> IsCarryingAnything() const override { return {}; }
  ICarriable* IsCarrying(std::string_view) const override { return nullptr; }
  void EnableBumpObject(bool) override {}
  void EnableInteractions(bool) override {}
  void SetInteraction(UpperBodySide, engine::SceneObject*, float) override {}
  // An unknown name gives an empty any, not a zero. A known one holds a float, so a reader has to
  // cast to exactly float.
  std::any GetAttribute(std::string_view name) const override {
    auto it = attributes.find(std::string(name));
    return it == attributes.end() ? std::any() : std::any(it->second);
  }
  // Stores floats only: an any that holds the int 4 or the double 4.0 is ignored without a
  // message. Writing to the map directly, as in attributes["speed"] = 4, converts the number
  // instead.
  void SetAttribute(std::string_view name, const std::any& value) override {
    if (const float* f = std::any_cast<float>(&value)) attributes[std::string(name)] = *f;
  }

  // A reference, not a copy: changes made to the rig after construction show through the getters.
  ActorRig& rig;
  SimpleLocator* locator = nullptr;
  engine::Animator* animatorOverride = nullptr;
  std::map<std::string, float> attributes;
  std::map<std::string, bool> bools;
  std::map<std::string, float> floats;
  std::map<std::string, int> integers;
  std::vector<std::string> triggers;
  std::vector<engine::Vector2> moveVectors;
};

}  // namespace game::test
