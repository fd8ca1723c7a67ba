#include "game/levels/tiles/actor_tiles_game_mode.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/actions/i_actor.h"
#include "game/composition/i_flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/composition/players_manager.h"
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

TransitionPtr ActorTilesGameMode::OnStart() {
  if (engine::SceneObject* hairs = Hairs.get())
    if (IPlayerControl* puppet = _actor ? _actor->GetPlayerControl() : nullptr)
      if (engine::Transform* head = puppet->GetSocket("HeadSocket")) {
        hairs->transform().setParent(head, false);
        hairs->transform().setLocalPosition(engine::Vector3::zero());
        hairs->transform().setLocalRotation(engine::Quaternion::identity());
      }
  completed = false;
  return ActorAction::OnStart();
}

int ActorTilesGameMode::EnemiesBelowTheFloor() const {
  int below = 0;
  for (IPlayerControl* enemy : _playersManager->enemies)
    if (enemy && enemy->GetBodyCenter().y < kFloorHeight) ++below;
  return below;
}

TransitionPtr ActorTilesGameMode::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  if (EnemiesBelowTheFloor() >= _playersManager->enemiesCount) completed = true;
  return ActorAction::Tick();
}

}  // namespace game
