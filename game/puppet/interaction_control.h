#pragma once
// The character's carrying and arm poses: an item taken into a hand is parented to
// that hand's socket and the arm is posed by its chain IK solver reaching for a reach
// target in front of the body; an arm reaching for an interaction object (a lever, a
// button) is posed the same way. The arm followers (FollowAnimationSlerp) blend
// between the animated arm (weight 0) and the IK-posed arm (weight 1).
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/puppet/i_interaction_control.h"

namespace engine {
class FabrikIK;
class Transform;
}  // namespace engine

namespace game {

class FollowAnimationSlerp;
class PlayerControl;

class InteractionControl : public engine::Component, public IInteractionControl {
 public:
  static void describe(engine::TypeBuilder<InteractionControl>& t);

  // Sockets "LeftHandSocket"/"RightHandSocket" from the hub; arm followers sorted by
  // "Left"/"Right" in their names; the model's chain solvers (0 left, 1 right) and
  // their current targets as the reach targets; two pole objects under this one.
  void SetModel(engine::SceneObject& model) override;
  void EnableInteractions(bool value) override;
  void SetInteraction(UpperBodySide side, engine::SceneObject* interactionObject, float weight) override;
  void Relax(UpperBodySide side) override;
  void CarryItem(UpperBodySide side, ICarriable* carriable, CarryMotionType carryMotionType) override;
  void DropItem(UpperBodySide side) override;
  ICarriable* IsCarrying(UpperBodySide side) const override;
  void OnCarriableFound(ICarriable* carriable) override;

  // The carry poses, each frame before the solvers run.
  void update() override;

  // The arm followers' blend weight of a side (the first follower's), for traces and tests.
  float Weight(UpperBodySide side) const;
  engine::FabrikIK* Solver(UpperBodySide side) const;
  engine::Transform* ReachTarget(UpperBodySide side) const;

  PlayerControl* _playerControl = nullptr;
  std::array<std::vector<engine::Ref<FollowAnimationSlerp>>, 2> _animFollowSlerps;
  std::vector<engine::Ref<engine::FabrikIK>> _fastIKFabric;
  std::array<ICarriable*, 2> _carriables{};
  std::array<engine::Ref<engine::Transform>, 2> _handsSockets;
  std::array<engine::Ref<engine::Transform>, 2> _helperTargets;
  std::array<engine::Ref<engine::SceneObject>, 2> _helperPoles;

 private:
  void SetWeight(UpperBodySide side, float weight);
  // Places every holding side's reach target for the pose `type` and points its solver at it.
  void Pose(CarryMotionType type);
  // The item of a slot whose object still exists; a destroyed item empties its slot.
  ICarriable* Live(UpperBodySide side) const;
  std::array<engine::Ref<engine::SceneObject>, 2> carriedObjects_;
};

}  // namespace game
