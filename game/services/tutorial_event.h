#pragma once
// "tutorial": a tutorial step passed.
#include <string>

#include "game/services/analytics_event.h"

namespace game {

class TutorialEvent : public AnalyticsEvent {
 public:
  std::string step_name;

 protected:
  void WriteFields(engine::Json& out) const override { out["step_name"] = step_name; }
};

}  // namespace game
