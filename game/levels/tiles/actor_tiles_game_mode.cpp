/*
 * Runs the stage as an action: OnStart clears the flags and mounts the head prop, then Tick
 * compares the number of enemies below the floor with the count held by the players manager.
 * Success is latched in `completed` and reported as a Done transition on the following tick. A
 * setup fault goes through Fail, whose `_failed` flag makes later ticks return before they count
 * anything.
 */
#include "game/levels/tiles/actor_tiles_game_mode.h"

#include "engine/core/content_error.h"
#include "engine/core/scene_object.h"
#include "engine/graph/graph.h"
#include "engine/core/transform.h"
#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/actions/i_actor.h"
#include "game/composition/i_flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/composition/players_manager.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorTilesGameMode::describe(engine::TypeBuilder<ActorTilesGameMode>& t) {
  Exposed::Field(t, "Hairs", &ActorTilesGameMode::Hairs);
  Exposed::Field(t, "QuestText", &ActorTilesGameMode::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorTilesGameMode::QuestIcon);
  t.inject("_flowControl", &ActorTilesGameMode::_flowControl);
  t.inject("_playersManager", &ActorTilesGameMode::_playersManager);
  t.inject("_timeControl", &ActorTilesGameMode::_timeControl);
}

void ActorTilesGameMode::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("Hairs", Hairs);
}

// Raises `_failed` before throwing, so a Tick that still arrives after the exception returns null
// at once. The graph is told only when the action has a node that belongs to one; the exception is
// thrown either way.
void ActorTilesGameMode::Fail(std::string_view field, std::string_view what) {
  _failed = true;
  const engine::Graph* graph = NodeInstance ? NodeInstance->graph() : nullptr;
  if (graph) graph->fail(NodeInstance, field, what);
  throw engine::ContentError("ActorTilesGameMode, field '" + std::string(field) + "': " + std::string(what));
}

TransitionPtr ActorTilesGameMode::OnStart() {
  completed = false;
  _failed = false;
  // A level whose head prop is missing fails its start once, naming the graph node.
  engine::SceneObject* hairs = Hairs.get();
  if (!hairs) Fail("Hairs", "no scene object (set the graph parameter that feeds it)");
  engine::Transform* head = PuppetHub(*this).GetSocket("HeadSocket");
  if (!head) Fail("Hairs", "the puppet has no \"HeadSocket\" to put it on");
  // The parent comes first because the local position and rotation set below are relative to it:
  // zero and identity put the prop exactly on the socket.
  hairs->transform().setParent(head, false);
  hairs->transform().setLocalPosition(engine::Vector3::zero());
  hairs->transform().setLocalRotation(engine::Quaternion::identity());
  return ActorAction::OnStart();
}

int ActorTilesGameMode::EnemiesBelowTheFloor() const {
  int below = 0;
  for (IPlayerControl* enemy : _playersManager->enemies)
    if (enemy && enemy->GetBodyCenter().y < kFloorHeight) ++below;
  return below;
}

TransitionPtr ActorTilesGameMode::Tick() {
  if (_failed) return nullptr;
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  // Enough enemies must be below the floor in the same tick. With enemiesCount 3, two below keep
  // the stage running; three set the flag, and the next Tick returns Done.
  if (EnemiesBelowTheFloor() >= _playersManager->enemiesCount) completed = true;
  return ActorAction::Tick();
}

}  // namespace game
