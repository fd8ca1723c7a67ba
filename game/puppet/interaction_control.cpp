/*
 * Puts items into a character's hands and bends the arms to match. SetModel has to run first: it
 * gathers sockets, arm followers and chain solvers into arrays where left is 0 and right is 1.
 * CarryItem and DropItem then fill and empty a hand's slot and set the followers' blend weight,
 * while update moves the reach targets of the loaded hands each frame. SetInteraction shares the
 * same solvers and weights, but points a solver at an outside object.
 */
#include "game/puppet/interaction_control.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ik/fabrik_ik.h"
#include "game/objects/i_carriable.h"
#include "game/puppet/follow_animation_slerp.h"
#include "game/puppet/player_control.h"

namespace game {

namespace {
size_t index(UpperBodySide side) { return side == UpperBodySide::Left ? 0 : 1; }
constexpr UpperBodySide kSides[] = {UpperBodySide::Left, UpperBodySide::Right};
}  // namespace

void InteractionControl::describe(engine::TypeBuilder<InteractionControl>& t) {
  t.inject("_playerControl", &InteractionControl::_playerControl);
}

void InteractionControl::SetModel(engine::SceneObject& model) {
  _handsSockets[0] = _playerControl->GetSocket("LeftHandSocket");
  _handsSockets[1] = _playerControl->GetSocket("RightHandSocket");
  for (auto& list : _animFollowSlerps) list.clear();
  for (FollowAnimationSlerp* follower : model.getComponentsInChildren<FollowAnimationSlerp>(true)) {
    // The two tests are independent and case-sensitive: "LeftArm" goes to list 0, "leftArm" to
    // neither, and a name with both words to both.
    const std::string& name = follower->object().name();
    if (name.find("Left") != std::string::npos) _animFollowSlerps[0].emplace_back(follower);
    if (name.find("Right") != std::string::npos) _animFollowSlerps[1].emplace_back(follower);
  }
  _fastIKFabric.clear();
  for (engine::FabrikIK* solver : model.getComponentsInChildren<engine::FabrikIK>(true)) _fastIKFabric.emplace_back(solver);
  if (_fastIKFabric.size() < 2)
    engine::Log::error("InteractionControl: the model {0} has {1} chain IK solvers, 2 are needed (left, then right)",
                       model.name(), _fastIKFabric.size());
  // Remembered here because SetInteraction later overwrites solver->target; Pose restores it from
  // this copy. With a single solver the right entry becomes null and Pose skips that hand.
  for (size_t i = 0; i < 2; ++i) _helperTargets[i] = i < _fastIKFabric.size() ? _fastIKFabric[i]->target : nullptr;
  for (size_t i = 0; i < 2; ++i) {
    engine::SceneObject& pole = world().createObject(model.name() + " Pole" + std::to_string(i + 1), &object());
    _helperPoles[i] = pole;
  }
  if (!_handsSockets[0] || !_handsSockets[1])
    engine::Log::error("InteractionControl: the model {0} lacks a hand socket (LeftHandSocket, RightHandSocket)", model.name());
}

void InteractionControl::EnableInteractions(bool value) {
  for (const auto& solver : _fastIKFabric)
    if (engine::FabrikIK* s = solver.get()) s->setEnabled(value);
}

void InteractionControl::SetWeight(UpperBodySide side, float weight) {
  for (const auto& follower : _animFollowSlerps[index(side)])
    if (FollowAnimationSlerp* f = follower.get()) f->SetWeight(weight);
}

float InteractionControl::Weight(UpperBodySide side) const {
  for (const auto& follower : _animFollowSlerps[index(side)])
    if (FollowAnimationSlerp* f = follower.get()) return f->GetWeight();
  return 0;
}

engine::FabrikIK* InteractionControl::Solver(UpperBodySide side) const {
  return index(side) < _fastIKFabric.size() ? _fastIKFabric[index(side)].get() : nullptr;
}

engine::Transform* InteractionControl::ReachTarget(UpperBodySide side) const { return _helperTargets[index(side)].get(); }

void InteractionControl::SetInteraction(UpperBodySide side, engine::SceneObject* interactionObject, float weight) {
  if (engine::FabrikIK* solver = Solver(side))
    solver->target = interactionObject ? &interactionObject->transform() : nullptr;
  SetWeight(side, weight);
}

// Only the blend goes back to the animated arm; the solver keeps its target.
void InteractionControl::Relax(UpperBodySide side) { SetWeight(side, 0); }

void InteractionControl::CarryItem(UpperBodySide side, ICarriable* carriable, CarryMotionType carryMotionType) {
  if (!carriable) return;
  const size_t i = index(side);
  engine::Transform& item = carriable->GetTransform();
  item.setParent(_handsSockets[i].get(), true);
  // Zero offset and identity rotation put the item exactly on the socket, whatever placement it
  // had before.
  item.setLocalPosition({});
  item.setLocalRotation(engine::Quaternion::identity());
  _carriables[i] = carriable;
  carriedObjects_[i] = carriable->GetGameObject();
  // The slot is filled before the event, so handlers already see the item through IsCarrying; the
  // weight comes after and overrides one a handler sets.
  OnItemLoadup.raise(side, carriable, carryMotionType);
  SetWeight(side, 1);
}

void InteractionControl::DropItem(UpperBodySide side) {
  const size_t i = index(side);
  ICarriable* item = Live(side);
  if (!item) return;
  item->GetTransform().setParent(nullptr, true);
  _carriables[i] = nullptr;
  carriedObjects_[i].reset();
  Relax(side);
  // Raised last, when the hand is empty and relaxed, so a handler may load a new item without
  // having it cleared or its weight reset.
  OnItemDrop.raise(side, item, CarryMotionType::Unknown);
}

ICarriable* InteractionControl::Live(UpperBodySide side) const {
  const size_t i = index(side);
  // The raw pointer can't show that its object was destroyed; the reference kept beside it can, so
  // both must hold.
  return _carriables[i] && carriedObjects_[i] ? _carriables[i] : nullptr;
}

ICarriable* InteractionControl::IsCarrying(UpperBodySide side) const { return Live(side); }

void InteractionControl::OnCarriableFound(ICarriable* carriable) {
  // No slot is touched here; the carriable is handed the hub through its own Loadup.
  if (carriable) carriable->Loadup(_playerControl);
}

void InteractionControl::update() {
  for (UpperBodySide side : kSides)
    if (ICarriable* item = Live(side)) {
      const CarryMotionType type = item->GetCarryMotionType();
      if (type == CarryMotionType::Top) Pose(CarryMotionType::Top);
      Pose(type == CarryMotionType::FullStretchedForward ? type : CarryMotionType::Side);
    }
}

void InteractionControl::Pose(CarryMotionType type) {
  const engine::Vector3 view = _playerControl->GetViewVector();
  for (UpperBodySide side : kSides) {
    if (!Live(side)) continue;
    engine::FabrikIK* solver = Solver(side);
    engine::Transform* target = ReachTarget(side);
    if (!solver || !target || solver->bones.size() < 2) continue;
    // Set every frame, so a loaded hand takes its solver back from an earlier SetInteraction.
    solver->target = target;
    engine::Transform* first = solver->bones[0].get();
    engine::Transform* second = solver->bones[1].get();
    if (!first || !second) continue;
    switch (type) {
      case CarryMotionType::FullStretchedForward:
        // With the second bone at (0, 1.4, 0) and view (0, 0, 1) the target is (0, 1.4, 2); Top
        // would raise it to (0, 3.4, 2).
        target->setPosition(second->position() + view * 2.0f);
        break;
      case CarryMotionType::Top:
        target->setPosition(second->position() + engine::Vector3::up() * 2.0f + view * 2.0f);
        break;
      default:
        target->setPosition(first->position() + view * 0.3f);
        break;
    }
  }
}

}  // namespace game
