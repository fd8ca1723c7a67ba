#pragma once
// The actor's vision: a fixed set of perceptions and, for each, the filter callbacks
// waiting for its next result. In its per-frame step it runs, in insertion order,
// every perception with waiting callbacks, hands the colliders found to each of them
// in registration order and forgets them; a perception nobody asked for costs
// nothing. A callback that registers again while it runs is served in the next step.
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "game/actions/i_actor_vision.h"
#include "game/actions/i_perception.h"

namespace game {

class ActorVision : public engine::Component, public IActorVision {
 public:
  using FilterFunc = IActorVision::FilterFunc;
  using IActorVision::Filter;

  static void describe(engine::TypeBuilder<ActorVision>& t);

  IPlayerControl* GetPlayerControl() const override { return _playerControl; }
  // Stores the character and adds four perceptions built for it (objects around,
  // objects in front, interactions around, front cone), each with no callbacks.
  // Every assignment adds another four; the earlier ones stay.
  void SetPlayerControl(IPlayerControl* value) override;

  float GetavoidMultiplier() const override { return avoidMultiplier; }
  bool Getavoiding() const override { return avoiding; }

  // Appends `filter` to the first perception whose class is exactly the key's; logs
  // "No perception with type {0} found in this Actor" when there is none.
  void Filter(TypeKey perceptionType, FilterFunc filter) override;
  // Of the players registry's enemies (PlayersManager::Instance), the nearest; none
  // without a registry, a character or an enemy.
  IPlayerControl* GetClosestTarget() const override;
  // Of `enemies`, the one whose root is nearest `self`'s root (squared distance); the
  // earlier one on equal distances; null for none.
  static IPlayerControl* ClosestTarget(IPlayerControl& self, const std::vector<IPlayerControl*>& enemies);

  // The vision step (also run each frame by update).
  void Step();
  void update() override { Step(); }
  // Every perception's debug lines, in map order.
  void OnDraw(std::vector<RayToDraw>& lines) const;

  // The perceptions in map order (tests and debug views).
  size_t PerceptionCount() const { return _perceptionsList.size(); }
  IPerception& PerceptionAt(size_t index) const { return *_perceptionsList.at(index).perception; }
  size_t WaitingCount(size_t index) const { return _perceptionsList.at(index).filters.size(); }

  float distance = 2.0f;
  bool avoiding = false;
  float avoidMultiplier = 0.0f;

 private:
  struct Entry {
    std::unique_ptr<IPerception> perception;
    TypeKey type;
    std::vector<FilterFunc> filters;
  };

  std::array<engine::Ray, 21> _rays{};  // reserved
  IPlayerControl* _playerControl = nullptr;
  std::vector<Entry> _perceptionsList;
  std::vector<FilterFunc> _serving;  // the callbacks of the perception being served
};

}  // namespace game
