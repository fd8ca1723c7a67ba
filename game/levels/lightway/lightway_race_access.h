#pragma once
// How the followers' nodes reach the light-way level's scene services. Their actions are
// also registered in the showcase group, whose scenes have no race: the services are
// injected when the scene binds them (LightwayMonoInstaller), and a node that runs
// without them fails naming itself and the missing service.
#include <string>

#include "game/actions/actor_action.h"
#include "game/util/null_reference_error.h"

namespace game {

template <typename Service>
Service& LightwayService(const ActorAction& action, Service* service, const char* serviceName) {
  if (!service)
    throw NullReferenceError(action.name() + ": no " + serviceName + " in the level scene (LightwayMonoInstaller binds it)");
  return *service;
}

}  // namespace game
