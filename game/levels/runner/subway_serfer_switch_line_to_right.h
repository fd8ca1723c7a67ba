/*
 * Gives the shared lane slide a positive speed, so it runs along the puppet's right axis.
 */
#pragma once
// The tap runner's switch one lane to the right (see SubwaySerferSwitchLine).
#include "game/actions/exposed.h"
#include "game/levels/runner/subway_serfer_switch_line.h"

namespace game {

class SubwaySerferSwitchLineToRight : public SubwaySerferSwitchLine {
 public:
  using Factory = engine::Factory<SubwaySerferSwitchLineToRight>;
  static void describe(engine::TypeBuilder<SubwaySerferSwitchLineToRight>& t) {
    // As inObject is declared in the base class, its member pointer has the base's type; naming
    // both template arguments keeps the field on this class.
    Exposed::Field<SubwaySerferSwitchLineToRight, engine::Ref<engine::SceneObject>>(t, "inObject", &SubwaySerferSwitchLineToRight::inObject);
  }

  SubwaySerferSwitchLineToRight() : SubwaySerferSwitchLine(4.0f) {}
  std::string name() const override { return "SubwaySerferSwitchLineToRight"; }
};

}  // namespace game
