#pragma once
// Stand-in for the attribution SDK's component (install attribution, which the phone
// build gets from the SDK's own object). The project installer binds the one inside a
// new copy of the attribution SDK's template; it starts when created and writes
// "AttributionSdk: started (stand-in, nothing is sent)".
//
//   {"object": {"name": "AttributionSdk", "components": [{"type": "AttributionSdk"}]}}
#include "engine/core/component.h"

namespace game {

class AttributionSdk : public engine::Component {
 public:
  void onCreate() override;
  bool Started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace game
