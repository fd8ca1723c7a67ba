/*
 * Serves sensing requests in two phases: Filter only parks a callback beside its perception, and
 * Step later runs the query and delivers the result. A non-null SetPlayerControl has to come
 * first, since it builds the perceptions; before that Filter finds no match and just logs. The
 * nearest-enemy lookup is separate and reads the players registry instead of a perception.
 */
#include "game/actions/actor_vision.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/actions/actor_hub_access.h"
#include "game/actions/front_cone_perception.h"
#include "game/actions/interactions_around_perception.h"
#include "game/actions/objects_around_perception.h"
#include "game/actions/objects_in_front_perception.h"
#include "game/composition/players_manager.h"

namespace game {

void ActorVision::describe(engine::TypeBuilder<ActorVision>& t) {
  t.field("distance", &ActorVision::distance);
  t.field("avoiding", &ActorVision::avoiding);
  t.field("avoidMultiplier", &ActorVision::avoidMultiplier);
}

namespace {
template <typename P>
std::unique_ptr<IPerception> make(IPlayerControl& hub) {
  return std::make_unique<P>(hub);
}
}  // namespace

void ActorVision::SetPlayerControl(IPlayerControl* value) {
  _playerControl = value;
  // Perceptions query around their character: there are none to build without one.
  if (!value) return;
  auto add = [this](std::unique_ptr<IPerception> p) {
    Entry e;
    // Filter compares keys for exact equality, so the key comes from the object itself. It must be
    // read before the move below, which leaves p null.
    e.type = TypeKey::OfInstance(*p);
    e.perception = std::move(p);
    e.filters.reserve(4);
    _perceptionsList.push_back(std::move(e));
  };
  add(make<ObjectsAroundPerception>(*value));
  add(make<ObjectsInFrontPerception>(*value));
  add(make<InteractionsAroundPerception>(*value));
  add(make<FrontConePerception>(*value));
  _serving.reserve(4);
}

void ActorVision::Filter(TypeKey perceptionType, FilterFunc filter) {
  for (Entry& e : _perceptionsList) {
    if (e.type == perceptionType) {
      e.filters.push_back(std::move(filter));
      return;
    }
  }
  engine::Log::error("No perception with type {0} found in this Actor", perceptionType.Name());
}

void ActorVision::Step() {
  // Indexing keeps the loop valid if a callback makes the list grow.
  for (size_t i = 0; i < _perceptionsList.size(); ++i) {
    if (_perceptionsList[i].filters.empty()) continue;
    // Serve from a second list (capacities swap along, so nothing is allocated): a
    // callback that registers again lands in the fresh list for the next step.
    _serving.swap(_perceptionsList[i].filters);
    // A null result drops the waiting callbacks uncalled, while an empty list is still delivered
    // to them.
    if (const std::vector<engine::Collider*>* found = _perceptionsList[i].perception->Tick())
      for (FilterFunc& f : _serving) f(*found);
    // The next swap hands this list to another perception, so callbacks left in it would wait
    // there and run again.
    _serving.clear();
  }
}

void ActorVision::OnDraw(std::vector<RayToDraw>& lines) const {
  for (const Entry& e : _perceptionsList) e.perception->OnDraw(lines);
}

IPlayerControl* ActorVision::GetClosestTarget() const {
  const PlayersManager* players = PlayersManager::Instance();
  if (!_playerControl || !players) return nullptr;
  return ClosestTarget(*_playerControl, players->enemies);
}

IPlayerControl* ActorVision::ClosestTarget(IPlayerControl& self, const std::vector<IPlayerControl*>& enemies) {
  const engine::Vector3 from = ActorHubAccess::Root(self).position();
  IPlayerControl* best = nullptr;
  float bestDistance = 0;
  for (IPlayerControl* enemy : enemies) {
    if (!enemy) continue;
    const float d = (ActorHubAccess::Root(*enemy).position() - from).sqrLength();
    // bestDistance starts at 0, which no squared length can beat, so the first enemy enters
    // through !best. Offsets (3, 0, 4) and (0, 0, 2) give 25 and 4, and the second wins.
    if (!best || d < bestDistance) {
      best = enemy;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace game
