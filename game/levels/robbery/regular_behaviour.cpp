/*
 * Gives a guard its sight: OnStart creates a cone and a smoothing filter, and each Tick places the
 * cone, turns it and passes what it reports to Watch. Watch decides from the scene alone whether
 * the main player is caught, with the children of the "HeadSocket" as the sign of a disguise,
 * which ActorRobberyReachMop puts there. The children of this node run after the watch in the same
 * tick.
 */
#include "game/levels/robbery/regular_behaviour.h"

#include "engine/core/assets.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/actions/exposed.h"
#include "game/composition/players_manager.h"
#include "game/levels/robbery/vision_cone.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/util/null_reference_error.h"

namespace game {

void RegularBehaviour::describe(engine::TypeBuilder<RegularBehaviour>& t) {
  Exposed::Field(t, "visionConePrefab", &RegularBehaviour::visionConePrefab);
  t.inject("_playersManager", &RegularBehaviour::_playersManager);
}

TransitionPtr RegularBehaviour::OnStart() {
  // A new filter for each start, so no facing from an earlier run is blended in.
  _oneEuroFilter = std::make_unique<OneEuroFilter<engine::Vector3>>(60.0f, 1.0f, 0.0f, 1.0f);
  if (!visionConePrefab) throw NullReferenceError(Where() + ": no visionConePrefab");
  engine::World& world = PuppetHub(*this).transform().object().world();
  // Without a pool manager the cone is created with no parent object.
  PoolManager* pool = GlobalPool::Instance(world).Manager();
  engine::SceneObject& cone = MegaPool::Instantiate(world, pool ? &pool->object() : nullptr, visionConePrefab,
                                                    engine::Vector3::zero(), engine::Quaternion::identity());
  _visionCone = cone.getComponentInChildren<VisionCone>(true);
  if (!_visionCone) throw NullReferenceError(Where() + ": the template " + visionConePrefab->path + " has no VisionCone");
  completed = false;
  return ActorAction::OnStart();
}

// Does nothing without a main player; only the first entry of `mainPlayer` is looked at.
void RegularBehaviour::Watch(const std::vector<engine::Collider*>& seen) const {
  if (!_playersManager || _playersManager->mainPlayer.empty()) return;
  IPlayerControl* mainPlayer = _playersManager->mainPlayer.front();
  if (!mainPlayer) return;
  for (engine::Collider* collider : seen) {
    // Only trigger colliders count, so the player's solid parts may be in the cone without effect.
    if (!collider || !collider->isTrigger()) continue;
    // The collider may sit deep in the character, so its owner is looked up through its parents.
    if (collider->object().getComponentInParent<IPlayerControl>(true) != mainPlayer) continue;
    engine::Transform* head = mainPlayer->GetSocket("HeadSocket");
    // A character without the socket wears nothing either.
    if (!head || head->childCount() == 0) mainPlayer->KnockOut(kBustedSeconds);
    // One matching trigger settles it; the others belong to the same player and would repeat the
    // knock-out.
    return;
  }
}

TransitionPtr RegularBehaviour::Tick() {
  IPlayerControl& guard = PuppetHub(*this);
  if (VisionCone* cone = _visionCone.get()) {
    // The position is set directly; only the direction goes through the filter.
    cone->transform().setPosition(guard.GetBodyCenter() - engine::Vector3::up() * kConeDrop);
    const engine::Transform* body = guard.GetBodyTransform();
    engine::Vector3 facing = _oneEuroFilter->Filter(body ? body->forward() : guard.transform().forward());
    // The cone looks along the floor: a body bent forward or back does not tip it.
    facing.y = 0;
    // A body facing straight up or down has no heading left once flattened, and the cone keeps its
    // last rotation. Otherwise the length is restored: (0.6, 0.8, 0) is flattened to (0.6, 0, 0)
    // and becomes (1, 0, 0).
    if (facing.sqrLength() > 1e-8f) cone->transform().setRotation(engine::Quaternion::lookRotation(facing.normalized()));
    Watch(cone->Tick());
  }
  return ActorAction::Tick();
}

}  // namespace game
