#pragma once
// The project's installer: the services that live for the whole run (flow, time, data,
// advertisements, analytics, reachability), each a single instance made at boot.
#include "engine/di/container.h"

namespace game {

struct GameData;

class MasterMonoInstaller {
 public:
  // The data services are made before the container (their start-up creates the
  // saved files), so they are bound as the instances they are.
  explicit MasterMonoInstaller(GameData& data) : data_(data) {}
  void InstallBindings(engine::Container& container) const;

 private:
  GameData& data_;
};

}  // namespace game
