#pragma once
// A character hub for the steering tests, as a component on its own object (so that
// the players registry and handles treat it like the real one): the placement and the
// feet ("Left Leg_end", "Right Leg_end", on the sole) are real objects; the move vector
// is kept (GetMoveVector answers x, 0, y of the last SetMoveVector, as the real hub's
// controller does); movement states, knock-outs, animation floats and ragdoll switches
// are recorded. The body centre is one unit above the root.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/puppet/i_player_control.h"

namespace game::test {

class BehaviourTestHub : public engine::Component, public IPlayerControl {
 public:
  // Adds the feet below the root.
  void onCreate() override {
    engine::SceneObject& left = world().createObject("Left Leg_end", &object());
    engine::SceneObject& right = world().createObject("Right Leg_end", &object());
    left.transform().setLocalPosition({-0.2f, 0, 0});
    right.transform().setLocalPosition({0.2f, 0, 0});
  }

  ICollisionControl* collisionControl() const override { return nullptr; }
  engine::Transform& transform() const override { return Component::transform(); }
  engine::Animator* animator() const override { return nullptr; }
  engine::Rigidbody* rigidBody() const override { return nullptr; }
  engine::AimIK* aimIK() const override { return nullptr; }
  IActor* actor() const override { return nullptr; }
  engine::Vector3 GetViewVector() const override { return transform().forward(); }
  engine::Vector3 Velocity() const override { return {}; }
  void SetBool(std::string_view, bool) override {}
  void SetFloat(std::string_view name, float value) override { floats[std::string(name)].push_back(value); }
  void SetInteger(std::string_view, int) override {}
  void SetTrigger(std::string_view) override {}
  void SetMoveVector(engine::Vector2 v) override {
    moveVector = v;
    moveVectors.push_back(v);
  }
  engine::Vector3 GetMoveVector() const override { return {moveVector.x, 0, moveVector.y}; }
  void PlayState(std::string_view state) override { played.emplace_back(state); }
  void SetPhysicalState(const std::shared_ptr<CharacterMovementState>& state) override { states.push_back(state); }
  void SetRagdollAnimatorEnabled(bool enabled) override { ragdollAnimator.push_back(enabled); }
  void IgnoreCollision(engine::Collider&, bool) override {}
  void SetRagdollActive(bool active) override { ragdollActive.push_back(active); }
  void SetDraggable(bool) override {}
  void KnockOut(float time) override {
    knockOuts.push_back(time);
    knockedOutUntil = static_cast<float>(world().time().time()) + time;
  }
  void GetUp() override { knockedOutUntil = 0; }
  void SetMaintainHeight(bool) override {}
  engine::Transform* GetSocket(std::string_view) const override { return nullptr; }
  std::optional<ServiceLocator> GetServiceLocator(std::string_view) const override { return std::nullopt; }
  engine::Vector3 GetBodyCenter() const override { return transform().position() + engine::Vector3{0, 1, 0}; }
  engine::Transform* GetBodyTransform() const override { return &transform(); }
  void SetBodyCenter(engine::Vector3 p) override { transform().setPosition(p - engine::Vector3{0, 1, 0}); }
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
  std::any GetAttribute(std::string_view) const override { return {}; }
  void SetAttribute(std::string_view, const std::any&) override {}

  bool KnockedOut() const { return static_cast<float>(world().time().time()) < knockedOutUntil; }

  engine::Vector2 moveVector{};
  std::vector<engine::Vector2> moveVectors;
  std::vector<std::shared_ptr<CharacterMovementState>> states;
  std::vector<float> knockOuts;
  float knockedOutUntil = 0;
  std::map<std::string, std::vector<float>> floats;
  std::vector<std::string> played;
  std::vector<bool> ragdollActive;
  std::vector<bool> ragdollAnimator;
};

}  // namespace game::test
