/*
 * Waits for the puppet to touch the bucket, hits it, and finishes after a delay. OnTrigger
 * delivers the blow and sets completed; Tick reads that flag and from then on counts time instead
 * of running the base action.
 */
#include "game/levels/small/actor_fish_hit.h"

#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/levels/puppet_part.h"
#include "game/levels/small/fish_event.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorFishHit::describe(engine::TypeBuilder<ActorFishHit>& t) {
  Exposed::Field(t, "fishBucket", &ActorFishHit::fishBucket);
  DescribeQuest(t);
}

void ActorFishHit::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("fishBucket", fishBucket);
}

void ActorFishHit::CheckReferences() const {
  // Comes first because the lines below dereference fishBucket.
  Require(fishBucket, "fishBucket");
  const engine::Collider* volume = fishBucket->getComponent<engine::Collider>();
  if (!volume || !volume->isTrigger())
    Fail("fishBucket", "the object '" + fishBucket->name() + "' has no trigger collider");
}

TransitionPtr ActorFishHit::OnStart() {
  // The flag and the clock start afresh on each start, while _hooked is kept so that the handler
  // is subscribed once.
  completed = false;
  t = 0;
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorFishHit::OnTrigger);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorFishHit::OnTrigger(engine::Collider& trigger) {
  if (completed || !fishBucket || &trigger.object() != fishBucket.get()) return;
  IPlayerControl& puppet = Puppet();
  puppet.KnockOut(kKnockOut);
  // A puppet without this part is still knocked out, and the step still completes.
  if (engine::Rigidbody* chest = PuppetPart(puppet, "Spine2"))
    chest->addExplosionForce(FishEvent::kForce, FishEvent::kCenter, FishEvent::kRadius, FishEvent::kUpwards,
                             engine::ForceMode::Impulse);
  completed = true;
}

TransitionPtr ActorFishHit::Tick() {
  if (!completed) return ActorAction::Tick();
  const engine::World* world = engine::World::current();
  // Counts only from the hit on. With ticks of 0.5 s, t reaches 3 on the sixth and the step ends
  // there; without a world, time stands still.
  t += world ? world->time().deltaTime() : 0.0f;
  if (t < kDoneAfter) return nullptr;
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
}

}  // namespace game
