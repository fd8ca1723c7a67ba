#pragma once
// Haptics without a motor: each pattern becomes a debug-log line ("Haptics: failure").
#include "engine/sdk/haptics.h"

namespace engine {

class StandInHaptics final : public IHaptics {
 public:
  void playFailure() override;
  int failuresPlayed() const { return failures_; }

 private:
  int failures_ = 0;
};

}  // namespace engine
