/*
 * Gives the shared lane slide a negative speed, which makes it run against the puppet's right
 * axis.
 */
#pragma once
// The tap runner's switch one lane to the left (see SubwaySerferSwitchLine).
#include "game/actions/exposed.h"
#include "game/levels/runner/subway_serfer_switch_line.h"

namespace game {

class SubwaySerferSwitchLineToLeft : public SubwaySerferSwitchLine {
 public:
  using Factory = engine::Factory<SubwaySerferSwitchLineToLeft>;
  static void describe(engine::TypeBuilder<SubwaySerferSwitchLineToLeft>& t) {
    // The template arguments are spelled out because inObject belongs to the base class, so its
    // member pointer would deduce that class instead.
    Exposed::Field<SubwaySerferSwitchLineToLeft, engine::Ref<engine::SceneObject>>(t, "inObject", &SubwaySerferSwitchLineToLeft::inObject);
  }

  SubwaySerferSwitchLineToLeft() : SubwaySerferSwitchLine(-4.0f) {}
  std::string name() const override { return "SubwaySerferSwitchLineToLeft"; }
};

}  // namespace game
