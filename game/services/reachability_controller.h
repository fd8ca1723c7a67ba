#pragma once
// Whether the device can reach a network now, for the analytics reports.
#include "engine/core/component.h"

namespace game {

class ReachabilityController : public engine::Component {
 public:
  // True when the device reports any kind of network reachability.
  bool CheakReachabilty() const;
};

}  // namespace game
