/*
 * Supports the steps with a checked way to reach the puppet, scene-reference checks that throw on
 * failure, and release of event handlers at destruction.
 */
#include "game/levels/level_step.h"

#include "engine/core/content_error.h"
#include "engine/graph/graph.h"
#include "game/actions/i_actor.h"
#include "game/puppet/i_player_control.h"
#include "game/util/null_reference_error.h"

namespace game {

LevelStep::~LevelStep() {
  // Each entry tests whether its event's owner still exists, so the step and the scene may be
  // destroyed in either order.
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

IPlayerControl& LevelStep::Puppet() const {
  IPlayerControl* puppet = _actor ? _actor->GetPlayerControl() : nullptr;
  if (!puppet) throw NullReferenceError(name() + ": the actor has no character");
  return *puppet;
}

void LevelStep::Require(const engine::Ref<engine::SceneObject>& reference, const char* field) const {
  if (!reference) Fail(field, "no scene object is set");
}

void LevelStep::Fail(const char* field, const std::string& what) const {
  // The runtime instance reports on its graph node, whose graph knows the file.
  const ActorAction* node = NodeInstance ? NodeInstance : this;
  if (const engine::Graph* graph = node->graph()) graph->fail(node, field, what);
  // Reached when the node has no graph; it also keeps the noreturn promise should graph->fail
  // return.
  throw engine::ContentError(TypeKey::OfInstance(*this).Name() + ", field '" + field + "': " + what);
}

}  // namespace game
