#pragma once
// The actor component for the navigation-mesh agent of the actor's character. Path
// calculation and steering are the engine agent's; the component forwards to it.
//
// The operations beyond the character have defaults that raise NotImplementedError, so
// that stand-ins which only carry the character need not spell them out.
#include "engine/math/vector3.h"
#include "game/util/not_implemented_error.h"

namespace engine {
class NavMeshAgent;
struct NavPath;
}  // namespace engine

namespace game {

class IPlayerControl;

class IActorNavigation {
 public:
  virtual ~IActorNavigation() = default;

  virtual IPlayerControl* GetPlayerControl() const = 0;
  virtual void SetPlayerControl(IPlayerControl* value) = 0;

  // The agent; setting it through this accessor does nothing (use SetAgent).
  virtual engine::NavMeshAgent* GetnavMeshAgent() const { throw NotImplementedError(); }
  virtual void SetnavMeshAgent(engine::NavMeshAgent* value) { (void)value, throw NotImplementedError(); }
  virtual void SetAgent(engine::NavMeshAgent* meshAgent) { (void)meshAgent, throw NotImplementedError(); }
  // A path from the agent to the target; false (and an invalid path) when there is none.
  virtual bool CalculatePath(engine::Vector3 targetPosition, engine::NavPath& path) {
    (void)targetPosition, (void)path;
    throw NotImplementedError();
  }
  virtual void SetAutoNavigation(bool value) { (void)value, throw NotImplementedError(); }
  virtual void NavigateTo(engine::Vector3 position) { (void)position, throw NotImplementedError(); }
};

}  // namespace game
