#pragma once
// The project's installer: the services that live for the whole run (flow, time, data,
// advertisements, analytics, reachability, attribution), each a single instance made
// at boot. The attribution SDK's component is the one inside a new copy of
// `attributionSdkTemplate`; without that template the project container fails to build.
#include <memory>

#include "engine/core/assets.h"
#include "engine/di/container.h"

namespace game {

struct GameData;

class MasterMonoInstaller {
 public:
  // The data services are made before the container (their start-up creates the
  // saved files), so they are bound as the instances they are.
  explicit MasterMonoInstaller(GameData& data) : data_(data) {}
  void InstallBindings(engine::Container& container) const;

  // Designer-set templates: the attribution SDK's object, and the in-game console's
  // (kept for a console; no binding uses it).
  std::shared_ptr<const engine::ObjectTemplate> attributionSdkTemplate;
  std::shared_ptr<const engine::ObjectTemplate> inGameConsoleTemplate;

 private:
  GameData& data_;
};

}  // namespace game
