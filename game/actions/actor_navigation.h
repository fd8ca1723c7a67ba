#pragma once
// The actor's navigation-mesh agent. Paths and steering are the agent's; with
// auto-navigation on the agent also moves and turns the character, with it off it
// only plans and the actions steer through the locomotion.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/actions/i_actor_navigation.h"

namespace game {

class ActorNavigation : public engine::Component, public IActorNavigation {
 public:
  static void describe(engine::TypeBuilder<ActorNavigation>& t);

  IPlayerControl* GetPlayerControl() const override { return _playerControl; }
  void SetPlayerControl(IPlayerControl* value) override { _playerControl = value; }

  engine::NavMeshAgent* GetnavMeshAgent() const override { return _navMeshAgent.get(); }
  void SetnavMeshAgent(engine::NavMeshAgent*) override {}
  void SetAgent(engine::NavMeshAgent* meshAgent) override;
  // The agent's path to the target; false and an invalid path without an agent or a path.
  bool CalculatePath(engine::Vector3 targetPosition, engine::NavPath& path) override;
  void SetAutoNavigation(bool value) override;
  // Sends the agent there (nothing without an agent).
  void NavigateTo(engine::Vector3 position) override;

  bool autoNavigation = false;

 private:
  void ApplyAutoNavigation();

  engine::Ref<engine::NavMeshAgent> _navMeshAgent;
  IPlayerControl* _playerControl = nullptr;
};

}  // namespace game
