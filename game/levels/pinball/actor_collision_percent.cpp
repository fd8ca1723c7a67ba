/*
 * Counts distinct objects hit against a target read at start. OnContact removes each counted
 * object from the CollisionCounter's own list, and Tick compares the count with the target before
 * the base tick runs.
 */
#include "game/levels/pinball/actor_collision_percent.h"

#include <algorithm>

#include "engine/physics/collision.h"
#include "game/objects/collision_counter.h"
#include "game/objects/collision_object.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorCollisionPercent::describe(engine::TypeBuilder<ActorCollisionPercent>& t) { DescribeStep(t); }

void ActorCollisionPercent::CheckReferences() const { RequireComponent<CollisionCounter>(inObject, "inObject"); }

TransitionPtr ActorCollisionPercent::OnStart() {
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnCollisionEnterEvent, this, &ActorCollisionPercent::OnContact);
    _hooked = true;
  }
  const CollisionCounter* counted = inObject ? inObject->getComponent<CollisionCounter>() : nullptr;
  // Without a counter the target is 0, so the first Tick completes the step, since 0 >= 0.
  nedeedCount = counted ? counted->GetCountPercentObjects() : 0;
  return ActorAction::OnStart();
}

void ActorCollisionPercent::OnContact(const engine::Collision& collision) {
  engine::SceneObject* other = collision.object.get();
  CollisionCounter* counted = inObject ? inObject->getComponent<CollisionCounter>() : nullptr;
  if (!other || !counted || !other->getComponent<CollisionObject>()) return;
  // A reference, not a copy: the erase below changes the component's list, so a second contact
  // with the same object finds nothing and is not counted.
  auto& objects = counted->_allObjects;
  const auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == other; });
  if (it == objects.end()) return;
  objects.erase(it);
  ++counter;
}

TransitionPtr ActorCollisionPercent::Tick() {
  // Two hits may come between ticks: the count is reached, not met exactly.
  if (counter >= nedeedCount) completed = true;
  // `completed` is updated first, so the base tick runs with the current value.
  return PinballStep::Tick();
}

}  // namespace game
