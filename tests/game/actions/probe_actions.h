#pragma once
// Action classes for graph tests. Each probe writes its lifecycle calls into a shared
// journal and, by its Exposed settings, reports Done, changes to a sibling or suspends
// after a number of ticks; otherwise it runs its own children.
#include <string>
#include <vector>

#include "game/actions/actor_action.h"

namespace game::test {

std::vector<std::string>& ProbeJournal();

class ProbeAction : public ActorAction {
 public:
  static void describe(engine::TypeBuilder<ProbeAction>& t);

  TransitionPtr OnStart() override;
  TransitionPtr OnEnd() override;
  TransitionPtr Tick() override;

  std::string label = "probe";  // Exposed
  int doneAfter = 0;            // Exposed: report Done on this tick of a run (0: never)
  std::string changeTo;         // Exposed: class to change to ...
  int changeAfter = 1;          // Exposed: ... on this tick of a run
  std::string suspendTo;        // Exposed: class to suspend for on the first tick
  float waitSeconds = 0;        // Exposed: wait this long (one WaitForSeconds a run), then Done
  std::string note;             // authored but not Exposed
  int ticks = 0;                // run state
  std::shared_ptr<WaitForSeconds> wait;
};

struct ProbeA : ProbeAction {
  using Factory = engine::Factory<ProbeA>;
};
struct ProbeB : ProbeAction {
  using Factory = engine::Factory<ProbeB>;
};
struct ProbeC : ProbeAction {
  using Factory = engine::Factory<ProbeC>;
};
struct ProbeD : ProbeAction {
  using Factory = engine::Factory<ProbeD>;
};
// Registered, but no container binds its factory.
struct ProbeUnbound : ProbeAction {
  using Factory = engine::Factory<ProbeUnbound>;
};

void registerProbeTypes();

}  // namespace game::test
